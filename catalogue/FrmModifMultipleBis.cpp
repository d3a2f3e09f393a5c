#include "FrmModifMultipleBis.h"

#include "Comparaison.h"
#include "Libelles.h"
#include "ModeleListe.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Pavonet.h"
#include "Vb.h"
#include "VueListe.h"

#include <QLineEdit>

namespace {

const char *const kTables[2] = {"Pays", "TSonore"};

// The number of the first item whose name is the text, case and outer blanks ignored.
std::optional<qint64> numeroDuNom(const ModeleListe &modele, const QString &texte)
{
    const QString nom = TrimVb(texte);
    for (const ElementListe &e : modele.elements())
        if (TextesEgaux(TrimVb(e.texte), nom))
            return e.numero;
    return std::nullopt;
}

} // namespace

FrmModifMultipleBis::FrmModifMultipleBis(Programme &programme, QWidget *parent)
    : FenetreChoixMultiple(programme, QStringLiteral("frmModifMultipleBis"), 9615, 5430, parent)
{
    const TableLibelles &lib = DeclarationLibelles::Libelles();
    m_titres[0] = creerTitre(QStringLiteral("Titre(3)"));
    m_listes[0] = creerListe(QStringLiteral("Liste"), m_titres[0], lib[63]);
    m_titres[1] = creerTitre(QStringLiteral("Titre(0)"));
    m_listes[1] = creerListe(QStringLiteral("Liste2"), m_titres[1], lib.LibListes()[5]);
    m_listeSel->modele()->setCleDe([this](qint64 i) {
        const PisteAudio &p = m_paires[size_t(i)];
        return QStringLiteral("A-") + Str(p.langue) + QLatin1Char('-') + Str(p.type);
    });
    for (int k = 0; k < 2; ++k) {
        connect(m_listes[size_t(k)], &QAbstractItemView::clicked, this, [this, k] { Liste_Click(k); });
        connect(m_listes[size_t(k)], &VueListe::ligneDeplacee, this, [this, k] { Liste_Click(k); });
    }
    terminer();
    for (int k = 0; k < 2; ++k)
        m_listes[size_t(k)]->modele()->Remplir(lire(QLatin1String(kTables[k])));
    ChargerListeResultat();
    retaillerListes();
}

QString FrmModifMultipleBis::tableEcrite() const { return QLatin1String(kTables[m_listeActive]); }

void FrmModifMultipleBis::disposer(QSize c)
{
    const int milieu = 44;
    const int largeur = (c.width() - 2 * kMarge - 3 * kEcart - milieu) / 3;
    const int droite = c.width() - kMarge - largeur;
    const int basY = c.height() - kMarge - kHauteurBouton;
    const int saisieY = basY - kEcart - (kHauteurBouton - 4);
    const int hauteurListe = saisieY - kEcart - kMarge - kHauteurTitre;
    for (int k = 0; k < 2; ++k) {
        const int x = kMarge + k * (largeur + kEcart);
        placerPx(m_titres[size_t(k)], x, kMarge, largeur, kHauteurTitre);
        placerPx(m_listes[size_t(k)], x, kMarge + kHauteurTitre, largeur, hauteurListe);
    }
    placerPx(m_titreSel, droite, kMarge, largeur, kHauteurTitre);
    placerPx(m_listeSel, droite, kMarge + kHauteurTitre, largeur, hauteurListe);
    placerDeplacements(droite - kEcart - milieu, kMarge + kHauteurTitre + hauteurListe / 2, milieu);
    const int deuxListes = 2 * largeur + kEcart;
    placerPx(Txt_Saisie(), kMarge, saisieY, deuxListes, kHauteurBouton - 4);
    const int bouton = (largeur - kEcart) / 2 + 20;
    placerPx(Boutons(0), kMarge, basY, bouton, kHauteurBouton);
    placerPx(Boutons(1), kMarge + bouton + kEcart, basY, bouton, kHauteurBouton);
    placerPx(Boutons(2), droite + largeur - bouton, basY, bouton, kHauteurBouton);
}

void FrmModifMultipleBis::ChargerListeResultat()
{
    const ModeleListe &langues = *m_listes[0]->modele();
    const ModeleListe &types = *m_listes[1]->modele();
    const auto texte = [](const ModeleListe &m, qint64 n) -> std::optional<QString> {
        const ElementListe *e = m.element(m.LigneDeNumero(n));
        return e ? std::optional(e->texte) : std::nullopt;
    };
    const QList<PisteAudio> pistes = PistesChoisies(Partage::ClesCourantes());
    if (!pistes.isEmpty()) {
        for (const PisteAudio &p : pistes) {
            const std::optional<QString> langue = texte(langues, p.langue), type = texte(types, p.type);
            if (langue && type)
                choisir(p, *langue + QStringLiteral(" - ") + *type);
        }
    } else {
        // The captions "LANGUE -  TYPE": each half looked up by its name; a track one of
        // whose halves is found nowhere is left out.
        for (const QString &morceau : Partage::ListeCourante().split(QLatin1Char('#'))) {
            const QString piece = TrimVb(morceau);
            const qsizetype tiret = piece.indexOf(QLatin1Char('-'));
            if (tiret < 0)
                continue;
            const std::optional<qint64> langue = numeroDuNom(langues, piece.left(tiret));
            const std::optional<qint64> type = numeroDuNom(types, piece.mid(tiret + 1));
            if (langue && type)
                choisir({*langue, *type}, piece);
        }
    }
}

void FrmModifMultipleBis::choisir(const PisteAudio &piste, const QString &texte)
{
    for (const ElementListe &e : m_listeSel->modele()->elements())
        if (m_paires[size_t(e.numero)] == piste)
            return;
    m_paires.push_back(piste);
    m_listeSel->modele()->Inserer({qint64(m_paires.size() - 1), texte});
}

QString FrmModifMultipleBis::CleChoisie(int ligne) const
{
    const ElementListe *e = m_listeSel->modele()->element(ligne);
    return e ? m_listeSel->modele()->cle(e->numero) : QString();
}

void FrmModifMultipleBis::Liste_Click(int k)
{
    VueListe *vue = m_listes[size_t(k)];
    if (const ElementListe *e = vue->modele()->element(vue->ligneChoisie())) {
        m_listeActive = k;
        choisirDansTable(*e);
    }
}

void FrmModifMultipleBis::B_Ajouter_Click(int i)
{
    if (i == 1) {
        const ElementListe *langue = m_listes[0]->modele()->element(m_listes[0]->ligneChoisie());
        const ElementListe *type = m_listes[1]->modele()->element(m_listes[1]->ligneChoisie());
        if (!langue || !type)
            return;
        choisir({langue->numero, type->numero}, langue->texte + QStringLiteral(" - ") + type->texte);
        trierChoisis();
    } else {
        const int ligne = m_listeSel->ligneChoisie();
        if (ligne < 0)
            return;
        m_listeSel->modele()->Retirer(ligne);
        m_listeSel->clearSelection();
        if (m_listeSel->modele()->nombre() == 0)
            m_deplacer[0]->setEnabled(false);
    }
    m_listeSel->RetaillerListe();
}

QString FrmModifMultipleBis::numeroRendu(const ElementListe &element) const
{
    return m_listeSel->modele()->cle(element.numero).mid(2).trimmed();
}
