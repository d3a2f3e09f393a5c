#include "FenetreChoixMultiple.h"

#include "Libelles.h"
#include "ModeleListe.h"
#include "Pavonet.h"
#include "VueListe.h"

FenetreChoixMultiple::FenetreChoixMultiple(Programme &programme, const QString &nom, qint64 largeurTw, qint64 hauteurTw,
                                           QWidget *parent)
    : FenetreChoix(programme, nom, largeurTw, hauteurTw, parent)
{
    m_titreSel = creerTitre(QStringLiteral("Titre(2)"));
    m_listeSel = creerListe(QStringLiteral("ListeSel"), m_titreSel, DeclarationLibelles::Libelles()[62]);
    connect(m_listeSel, &QAbstractItemView::clicked, this, &FenetreChoixMultiple::ListeSel_Click);
    connect(m_listeSel, &VueListe::ligneDeplacee, this, &FenetreChoixMultiple::ListeSel_Click);
    const char *fleches[2] = {"<<", ">>"};
    const char *noms[2] = {"Retirer de la sélection", "Ajouter à la sélection"};
    for (int i = 0; i < 2; ++i) {
        m_deplacer[size_t(i)] = creerBouton(QStringLiteral("B_Ajouter(%1)").arg(i), QLatin1String(fleches[i]));
        m_deplacer[size_t(i)]->setEnabled(false);
        m_deplacer[size_t(i)]->setAccessibleName(QString::fromUtf8(noms[i]));
        connect(m_deplacer[size_t(i)], &Tessaro::Pavonet::Click, this, [this, i] { B_Ajouter_Click(i); });
    }
}

void FenetreChoixMultiple::placerDeplacements(int x, int milieuY, int largeur)
{
    placerPx(m_deplacer[0], x, milieuY - kHauteurBouton - kEcart / 2, largeur, kHauteurBouton);
    placerPx(m_deplacer[1], x, milieuY + kEcart / 2, largeur, kHauteurBouton);
}

void FenetreChoixMultiple::choisirDansTable(const ElementListe &element)
{
    m_deplacer[1]->setEnabled(true);
    m_deplacer[0]->setEnabled(false);
    prendreTexte(element.texte);
}

void FenetreChoixMultiple::ListeSel_Click()
{
    if (m_listeSel->modele()->nombre() == 0)
        return;
    m_deplacer[0]->setEnabled(true);
    m_deplacer[1]->setEnabled(false);
    Boutons(2)->setEnabled(true);
}

void FenetreChoixMultiple::trierChoisis()
{
    ElementsListe choisis = m_listeSel->modele()->elements();
    TrierFrancais(choisis);
    m_listeSel->modele()->Remplir(std::move(choisis));
}

void FenetreChoixMultiple::Accepter()
{
    // Nothing chosen answers nothing: the film is left without entries of that kind.
    QStringList numeros, noms;
    for (const ElementListe &e : m_listeSel->modele()->elements()) {
        numeros << numeroRendu(e);
        noms << e.texte;
    }
    repondre(numeros.join(QLatin1Char(',')), noms.join(QStringLiteral(", ")));
}
