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
    : FenetreChoix(programme, QStringLiteral("frmModifMultiple"), 9645, 5400, parent), m_table(Partage::TableModif())
{
    const TableLibelles &lib = DeclarationLibelles::Libelles();
    m_titre = creerTitre(QStringLiteral("Titre(0)"));
    m_liste = creerListe(QStringLiteral("Liste"), m_titre, lib[57]);
    m_titreSel = creerTitre(QStringLiteral("Titre(2)"));
    m_listeSel = creerListe(QStringLiteral("ListeSel"), m_titreSel, lib[62]);
    const char *fleches[2] = {"<<", ">>"};
    const char *noms[2] = {"Retirer de la sélection", "Ajouter à la sélection"};
    for (int i = 0; i < 2; ++i) {
        m_deplacer[size_t(i)] = creerBouton(QStringLiteral("B_Ajouter(%1)").arg(i), QLatin1String(fleches[i]));
        m_deplacer[size_t(i)]->setEnabled(false);
        m_deplacer[size_t(i)]->setAccessibleName(QString::fromUtf8(noms[i]));
        connect(m_deplacer[size_t(i)], &Tessaro::Pavonet::Click, this, [this, i] { B_Ajouter_Click(i); });
    }
    connect(m_liste, &QAbstractItemView::clicked, this, &FrmModifMultiple::Liste_Click);
    connect(m_liste, &VueListe::toucheRelachee, this, &FrmModifMultiple::Liste_Click);
    connect(m_listeSel, &QAbstractItemView::clicked, this, &FrmModifMultiple::ListeSel_Click);
    connect(m_listeSel, &VueListe::toucheRelachee, this, &FrmModifMultiple::ListeSel_Click);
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
    const int centreY = kMarge + kHauteurTitre + hauteurListe / 2;
    placerPx(m_deplacer[0], kMarge + largeur + kEcart, centreY - kHauteurBouton - kEcart / 2, milieu, kHauteurBouton);
    placerPx(m_deplacer[1], kMarge + largeur + kEcart, centreY + kEcart / 2, milieu, kHauteurBouton);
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
    const ElementListe *e = m_liste->modele()->element(m_liste->ligneChoisie());
    if (!e)
        return;
    m_deplacer[1]->setEnabled(true);
    m_deplacer[0]->setEnabled(false);
    prendreTexte(e->texte);
}

void FrmModifMultiple::ListeSel_Click()
{
    if (m_listeSel->modele()->nombre() == 0)
        return;
    m_deplacer[0]->setEnabled(true);
    m_deplacer[1]->setEnabled(false);
    Boutons(2)->setEnabled(true);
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
        // From the first move on, the chosen list is in French order.
        ElementsListe choisis = m_listeSel->modele()->elements();
        choisis.push_back(element);
        TrierFrancais(choisis);
        m_listeSel->modele()->Remplir(std::move(choisis));
    } else {
        insererTrie(m_liste, element.numero, element.texte);
    }
    if (source->modele()->nombre() == 0)
        m_deplacer[size_t(i)]->setEnabled(false);
    Txt_Saisie_Change();
    m_liste->RetaillerListe();
    m_listeSel->RetaillerListe();
}

void FrmModifMultiple::Accepter()
{
    QStringList cles, noms;
    for (const ElementListe &e : m_listeSel->modele()->elements()) {
        cles << QString::number(e.numero);
        noms << e.texte;
    }
    repondre(cles.join(QLatin1Char(',')), noms.join(QStringLiteral(", ")));
}
