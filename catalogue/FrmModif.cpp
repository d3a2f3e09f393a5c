#include "FrmModif.h"

#include "Libelles.h"
#include "LiensFiche.h"
#include "ModeleListe.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Pavonet.h"
#include "VueListe.h"

#include <QLineEdit>

FrmModif::FrmModif(Programme &programme, QWidget *parent)
    : FenetreChoix(programme, QStringLiteral("frmModif"), 7095, 3555, parent), m_table(Partage::TableModif())
{
    m_titre = creerTitre(QStringLiteral("Titre(0)"));
    m_liste = creerListe(QStringLiteral("Liste"), m_titre, DeclarationLibelles::Libelles()[57]);
    connect(m_liste, &QAbstractItemView::clicked, this, &FrmModif::Liste_Click);
    connect(m_liste, &VueListe::ligneDeplacee, this, &FrmModif::Liste_Click);
    terminer();
    ChargerListe(m_table);
    retaillerListes();
}

void FrmModif::disposer(QSize c)
{
    const int largeurBouton = 92;
    const int basY = c.height() - kMarge - kHauteurBouton;
    placerPx(m_titre, kMarge, kMarge, c.width() - 2 * kMarge, kHauteurTitre);
    placerPx(m_liste, kMarge, kMarge + kHauteurTitre, c.width() - 2 * kMarge, basY - kEcart - kMarge - kHauteurTitre);
    const int saisie = c.width() - 2 * kMarge - 3 * (largeurBouton + kEcart);
    placerPx(Txt_Saisie(), kMarge, basY + 2, saisie, kHauteurBouton - 4);
    for (int i = 0; i < 3; ++i)
        placerPx(Boutons(i), kMarge + saisie + kEcart + i * (largeurBouton + kEcart), basY, largeurBouton,
                 kHauteurBouton);
}

void FrmModif::ChargerListe(const QString &table)
{
    m_liste->modele()->Remplir(lire(table));
    const ModeleListe *modele = m_liste->modele();
    if (modele->nombre() == 0)
        return;
    // The field's entry by its number; by its caption only when no number is given.
    int ligne = -1;
    const QList<qint64> courants = NumerosChoisis(Partage::ClesCourantes());
    if (!courants.isEmpty()) {
        ligne = modele->LigneDeNumero(courants.front());
    } else {
        const QString valeur = Partage::ValeurCourante();
        for (int i = 0; i < modele->nombre() && ligne < 0; ++i)
            if (modele->element(i)->texte == valeur)
                ligne = i;
    }
    m_liste->choisirLigne(ligne >= 0 ? ligne : 0);
    Liste_Click();
}

void FrmModif::Liste_Click()
{
    const ElementListe *e = m_liste->modele()->element(m_liste->ligneChoisie());
    if (e)
        prendreTexte(e->texte);
}

void FrmModif::Accepter()
{
    const ElementListe *e = m_liste->modele()->element(m_liste->ligneChoisie());
    const QString texte = Txt_Saisie()->text();
    repondre(!texte.isEmpty() && e ? QString::number(e->numero) : QString(), texte);
}
