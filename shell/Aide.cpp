#include "Aide.h"

#include "Libelles.h"
#include "Panneau3D.h"
#include "Programme.h"
#include "Vb.h"
#include "VueWeb.h"

#include <QWebEngineView>

#include <algorithm>

namespace {

// The view stops this far short of the page's right and bottom edges (twips).
constexpr qint64 kMargeAide = 50;

} // namespace

Aide::Aide(Programme &programme, QWidget *parent) : Page(programme, parent)
{
    setObjectName(QStringLiteral("Aide"));
    AfficherApresMoteurWeb();
}

QString Aide::PageDAccueil() const { return m_programme.dossier().fichier(QStringLiteral("aide/index.htm")); }

void Aide::ChargerLib()
{
    if (m_wb)
        m_wb->setAccessibleName(
            DeclarationLibelles::TexteAffiche(DeclarationLibelles::Libelles().LibMenuPrincipal()[7]));
}

void Aide::Disposer()
{
    if (!m_wb)
        return;
    const TailleTwips page = TaillePage();
    m_wb->setGeometry(0, 0, PixelsDepuisTwips(std::max<qint64>(0, page.largeur - kMargeAide)),
                      PixelsDepuisTwips(std::max<qint64>(0, page.hauteur - kMargeAide)));
}

void Aide::Afficher()
{
    if (m_wb)
        return;
    // Made at the first show: a web view costs its engine's start, which a user who never
    // opens the help should not pay.
    m_wb = NouvelleVueWeb(fondCentre(), m_programme.dossier().fichier(QStringLiteral("aide")));
    m_wb->setObjectName(QStringLiteral("WB"));
    ChargerLib();
    Disposer();
    m_wb->show();
    // Without the folder the view shows its own error page; nothing else is said.
    AfficherPageLocale(m_wb, PageDAccueil());
}
