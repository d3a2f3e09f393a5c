#include "FrmModifMultiple.h"

#include "Comparaison.h"
#include "Libelles.h"
#include "LiensFiche.h"
#include "ModeleListe.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Pavonet.h"
#include "Vb.h"
#include "VueListe.h"

#include <QLineEdit>

#include <unordered_map>

FrmModifMultiple::FrmModifMultiple(Programme &programme, QWidget *parent)
    : FenetreChoixMultiple(programme, QStringLiteral("frmModifMultiple"), 9645, 5400, parent),
      m_table(Partage::TableModif())
{
    m_titre = creerTitre(QStringLiteral("Titre(0)"));
    m_liste = creerListe(QStringLiteral("Liste"), m_titre, DeclarationLibelles::Libelles()[57]);
    connect(m_liste, &QAbstractItemView::clicked, this, &FrmModifMultiple::Liste_Click);
    connect(m_liste, &VueListe::ligneDeplacee, this, &FrmModifMultiple::Liste_Click);
    terminer();
    ChargerListe(m_table);
    retaillerListes();
}

void FrmModifMultiple::disposer(QSize c)
{
    const int milieu = 44;
    const int largeur = (c.width() - 2 * kMarge - 2 * kEcart - milieu) / 2;
    const int droite = kMarge + largeur + 2 * kEcart + milieu;
    const int basY = c.height() - kMarge - kHauteurBouton;
    const int saisieY = basY - kEcart - (kHauteurBouton - 4);
    const int hauteurListe = saisieY - kEcart - kMarge - kHauteurTitre;
    placerPx(m_titre, kMarge, kMarge, largeur, kHauteurTitre);
    placerPx(m_liste, kMarge, kMarge + kHauteurTitre, largeur, hauteurListe);
    placerPx(m_titreSel, droite, kMarge, largeur, kHauteurTitre);
    placerPx(m_listeSel, droite, kMarge + kHauteurTitre, largeur, hauteurListe);
    placerDeplacements(kMarge + largeur + kEcart, kMarge + kHauteurTitre + hauteurListe / 2, milieu);
    placerPx(Txt_Saisie(), kMarge, saisieY, largeur, kHauteurBouton - 4);
    const int bouton = (largeur - kEcart) / 2;
    placerPx(Boutons(0), kMarge, basY, bouton, kHauteurBouton);
    placerPx(Boutons(1), kMarge + bouton + kEcart, basY, bouton, kHauteurBouton);
    placerPx(Boutons(2), droite + largeur - bouton, basY, bouton, kHauteurBouton);
}

void FrmModifMultiple::ChargerListe(const QString &table)
{
    ElementsListe entrees = lire(table);
    ElementsListe choisis;
    std::vector<bool> pris(entrees.size(), false);
    const QList<qint64> numeros = NumerosChoisis(Partage::ClesCourantes());
    if (!numeros.isEmpty()) {
        // One pass over the table for the few numbers wanted; then they go in their own order.
        std::unordered_map<qint64, size_t> trouves;
        for (qint64 n : numeros)
            trouves.emplace(n, entrees.size());
        for (size_t i = 0; i < entrees.size(); ++i) {
            const auto it = trouves.find(entrees[i].numero);
            if (it != trouves.end() && it->second == entrees.size())
                it->second = i;
        }
        for (qint64 n : numeros) {
            const size_t i = trouves[n];
            if (i < entrees.size() && !pris[i]) {
                pris[i] = true;
                choisis.push_back(entrees[i]);
            }
        }
    } else {
        // Names, without regard to case or surrounding blanks; a name found nowhere is left out.
        for (const QString &morceau : Partage::ListeCourante().split(QLatin1Char(','))) {
            const QString nom = TrimVb(morceau);
            if (nom.isEmpty())
                continue;
            for (size_t i = 0; i < entrees.size(); ++i)
                if (!pris[i] && TextesEgaux(entrees[i].texte, nom)) {
                    pris[i] = true;
                    choisis.push_back({entrees[i].numero, nom});
                    break;
                }
        }
    }
    // The chosen ones leave the table's list, which keeps its order.
    size_t garde = 0;
    for (size_t i = 0; i < entrees.size(); ++i) {
        if (pris[i])
            continue;
        if (garde != i)
            entrees[garde] = std::move(entrees[i]);
        ++garde;
    }
    entrees.resize(garde);
    m_liste->modele()->Remplir(std::move(entrees));
    m_listeSel->modele()->Remplir(std::move(choisis));
}

void FrmModifMultiple::Liste_Click()
{
    if (const ElementListe *e = m_liste->modele()->element(m_liste->ligneChoisie()))
        choisirDansTable(*e);
}

void FrmModifMultiple::B_Ajouter_Click(int i)
{
    VueListe *source = i == 1 ? m_liste : m_listeSel;
    const int ligne = source->ligneChoisie();
    if (ligne < 0)
        return;
    const ElementListe element = *source->modele()->element(ligne);
    source->modele()->Retirer(ligne);
    source->clearSelection();
    if (i == 1) {
        m_listeSel->modele()->Inserer(element);
        trierChoisis();
    } else {
        insererTrie(m_liste, element.numero, element.texte);
    }
    if (source->modele()->nombre() == 0)
        m_deplacer[size_t(i)]->setEnabled(false);
    Txt_Saisie_Change();
    m_liste->RetaillerListe();
    m_listeSel->RetaillerListe();
}
