#include "CadreDetail.h"

#include "FilmTrouve.h"
#include "Libelles.h"
#include "Multiligne.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace {

// Captions of PanelCreation (index 0) then of F(1)..F(15).
constexpr std::array<int, 16> kLegendesCadres{121, 122, 123, 132, 130, 124, 125, 133,
                                              178, 126, 128, 127, 177, 131, 129, 176};
constexpr int kLegendeDetail = 179;

// The frame of each text field saisie(i): 0 = PanelCreation, -1 = a field kept with the
// film only (medium kind, unused fields).
constexpr std::array<int, 13> kCadreDuChamp{0, -1, 8, -1, -1, 2, 3, 4, 1, 9, 5, 15, 6};
// Liste(1..5) in F(11), F(13), F(10), F(12), F(14).
constexpr std::array<int, 6> kCadreDeListe{-1, 11, 13, 10, 12, 14};

bool EstDouble(int cadre) { return cadre >= 12; }
bool EstDemi(int cadre) { return cadre >= 5 && cadre <= 9; }

} // namespace

CadreDetail::CadreDetail(const ModeleSaisieAuto &modele, QWidget *parent)
    : QGroupBox(parent), m_hauteurF7(modele.f[7].hauteur)
{
    setObjectName(QStringLiteral("Detail"));
    m_panelCreation = new QGroupBox(this);
    m_panelCreation->setObjectName(QStringLiteral("PanelCreation"));
    Placer(m_panelCreation, modele.panelCreation);
    for (size_t i = 1; i < m_f.size(); ++i) {
        m_f[i] = new QGroupBox(this);
        m_f[i]->setObjectName(QStringLiteral("F(%1)").arg(i));
        Placer(m_f[i], modele.f[i]);
    }
    // The zone the detail reader sets is kept with the film; its frame stays hidden.
    m_f[8]->hide();

    for (size_t i = 0; i < m_saisie.size(); ++i) {
        const int cadre = kCadreDuChamp[i];
        if (cadre < 0)
            continue;
        m_saisie[i] = new QLineEdit(cadre == 0 ? m_panelCreation : m_f[size_t(cadre)]);
        m_saisie[i]->setObjectName(QStringLiteral("saisie(%1)").arg(i));
        m_saisie[i]->setReadOnly(true);
        Placer(m_saisie[i], modele.saisie0);
    }
    m_histoire = PreparerMultiligne(new QPlainTextEdit(m_f[7]));
    m_histoire->setObjectName(QStringLiteral("saisie(13)"));
    m_histoire->setReadOnly(true);
    Placer(m_histoire, modele.histoire);

    for (size_t i = 1; i < m_listes.size(); ++i) {
        const int cadre = kCadreDeListe[i];
        auto *liste = new QListWidget(m_f[size_t(cadre)]);
        liste->setObjectName(QStringLiteral("Liste(%1)").arg(i));
        liste->setSelectionMode(QAbstractItemView::NoSelection);
        liste->setFocusPolicy(Qt::TabFocus);
        if (EstDouble(cadre)) {
            // The double-width frames are short: their names run along one line.
            liste->setFlow(QListView::LeftToRight);
            liste->setWrapping(true);
            liste->setSpacing(2);
        }
        Placer(liste, EstDouble(cadre) ? modele.liste4 : modele.liste3);
        m_listes[i] = liste;
    }
}

void CadreDetail::ChargerLib()
{
    const TableLibelles &lib = DeclarationLibelles::Libelles();
    auto legende = [&lib](int cadre) { return lib[kLegendesCadres[size_t(cadre)]]; };
    setTitle(DeclarationLibelles::EsperluettesLitterales(lib[kLegendeDetail]));
    m_panelCreation->setTitle(DeclarationLibelles::EsperluettesLitterales(legende(0)));
    for (size_t i = 1; i < m_f.size(); ++i)
        m_f[i]->setTitle(DeclarationLibelles::EsperluettesLitterales(legende(int(i))));
    for (size_t i = 0; i < m_saisie.size(); ++i)
        if (m_saisie[i])
            m_saisie[i]->setAccessibleName(legende(kCadreDuChamp[i]));
    m_histoire->setAccessibleName(legende(7));
    for (size_t i = 1; i < m_listes.size(); ++i)
        m_listes[i]->setAccessibleName(legende(kCadreDeListe[i]));
}

void CadreDetail::afficher(const FilmTrouve &film)
{
    for (size_t i = 0; i < m_saisie.size(); ++i)
        if (m_saisie[i]) {
            m_saisie[i]->setText(film.saisie[i]);
            m_saisie[i]->setCursorPosition(0);
        }
    m_saisie[kChampDuree]->setToolTip(film.saisie[kChampDuree]);
    m_histoire->setPlainText(film.saisie[kChampHistoire]);
    for (size_t i = 1; i < m_listes.size(); ++i) {
        m_listes[i]->clear();
        m_listes[i]->addItems(film.liste[i]);
    }
}

void CadreDetail::disposer(const DispositionSaisieAuto &d)
{
    Placer(m_panelCreation, d.panelCreation);
    for (size_t i = 1; i < m_f.size(); ++i)
        if (i != 7)
            Placer(m_f[i], d.f[i]);
    for (size_t i = 0; i < m_saisie.size(); ++i) {
        if (!m_saisie[i])
            continue;
        const int cadre = kCadreDuChamp[i];
        CadreTwips c = CadreDe(m_saisie[i]);
        c.largeur = EstDouble(cadre) ? d.largeurContenuDouble : EstDemi(cadre) ? d.largeurChampDemi : d.largeurChamp;
        Placer(m_saisie[i], c);
    }
    for (size_t i = 1; i < m_listes.size(); ++i) {
        CadreTwips c = CadreDe(m_listes[i]);
        if (EstDouble(kCadreDeListe[i])) {
            c.largeur = d.largeurContenuDouble;
        } else {
            c.largeur = d.largeurListe;
            c.hauteur = d.hauteurListe;
        }
        Placer(m_listes[i], c);
    }
    CadreTwips f7 = d.f[7];
    f7.hauteur = m_hauteurF7;
    if (d.hauteurF7)
        f7.hauteur = m_hauteurF7 = *d.hauteurF7;
    Placer(m_f[7], f7);
    CadreTwips histoire = CadreDe(m_histoire);
    histoire.largeur = d.largeurHistoire;
    if (d.hauteurHistoire)
        histoire.hauteur = *d.hauteurHistoire;
    Placer(m_histoire, histoire);
}
