#include "BarreCommandes.h"

#include "AccessibiliteCommandes.h"
#include "Commandes.h"
#include "Libelles.h"
#include "Vb.h"

#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// Qt sends no leave to the button a popup was opened from: its hover state is read again
// from where the pointer is.
void RelireSurvol(QToolButton &bouton)
{
    const bool dessous = bouton.isVisible() && bouton.rect().contains(bouton.mapFromGlobal(QCursor::pos()));
    if (bouton.underMouse() == dessous)
        return;
    bouton.setAttribute(Qt::WA_UnderMouse, dessous);
    bouton.update();
}

// Room at the start of the menu bar, which lays out its corner by the size it is told.
class Place : public QWidget {
public:
    explicit Place(int largeur) : m_largeur(largeur) { setFixedWidth(largeur); }
    QSize sizeHint() const override { return {m_largeur, 1}; }

private:
    int m_largeur;
};

// After a window of its own (a file chooser opened from a menu item over the toolbar) has
// gone, Qt may tell a toolbar button that the pointer came onto it and never that it left:
// the button keeps its hover fill. When the pointer is found entering another control, the
// bars' buttons that still think it is on them are told where it is.
class SurvolsRelus : public QObject {
public:
    static void suivre(QToolButton *bouton)
    {
        static SurvolsRelus *suivi = new SurvolsRelus(qApp);
        suivi->m_boutons.removeAll(nullptr);
        suivi->m_boutons << bouton;
    }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::Enter)
            for (const QPointer<QToolButton> &b : std::as_const(m_boutons))
                if (b && b != objet && b->underMouse())
                    RelireSurvol(*b);
        return false;
    }

private:
    explicit SurvolsRelus(QObject *parent) : QObject(parent) { qApp->installEventFilter(this); }
    QList<QPointer<QToolButton>> m_boutons;
};

} // namespace

BarreCommandes::BarreCommandes(Commandes &commandes, Genre genre, int tailleIcones, QWidget *parent)
    : QWidget(parent), m_commandes(commandes), m_genre(genre), m_tailleIcones(tailleIcones)
{
    ExposerCommandes();
    if (genre == Genre::MenuPrincipal) {
        m_menu = new QMenuBar(this);
        m_menu->setNativeMenuBar(false);
    } else {
        m_outils = new QToolBar(this);
        m_outils->setIconSize(QSize(tailleIcones, tailleIcones));
        m_outils->setMovable(false);
        m_outils->setFloatable(false);
    }
    Traduire();
}

void BarreCommandes::Traduire()
{
    // The button that shows the commands or menus a narrow window leaves out.
    if (m_menu)
        if (auto *suite = m_menu->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button")))
            suite->setAccessibleName(DeclarationLibelles::TextePropre(u"Autres menus"));
    if (m_outils)
        if (auto *suite = m_outils->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"))) {
            suite->setAccessibleName(DeclarationLibelles::TextePropre(u"Autres commandes"));
            // The commands a narrow window leaves out stay within reach of the keyboard.
            suite->setFocusPolicy(Qt::TabFocus);
        }
}

void BarreCommandes::afficherBarre(const QString &cle)
{
    m_cle = cle;
    if (m_menu) {
        m_menu->clear();
        delete m_menu->cornerWidget(Qt::TopLeftCorner);
        m_menu->setCornerWidget(nullptr, Qt::TopLeftCorner);
    }
    if (m_outils)
        m_outils->clear();
    qDeleteAll(m_marges);
    m_marges.clear();
    const Barre *barre = m_commandes.barre(cle);
    if (!barre)
        return;
    setAccessibleName(barre->titre.isEmpty() ? barre->cle : barre->titre);
    for (const QString &k : barre->commandes) {
        Commande *c = m_commandes.commande(k);
        if (!c->BarreDeroulante().isEmpty())
            c->setMenu(m_commandes.menu(c->BarreDeroulante()));
        // A margin (a disabled command of blanks) is room on the bar, not a button: no item a
        // screen reader would find without a name.
        const bool marge = !c->isSeparator() && !c->isEnabled() && c->Caption().trimmed().isEmpty();
        if (m_menu) {
            if (marge && m_menu->actions().isEmpty() && !m_menu->cornerWidget(Qt::TopLeftCorner)) {
                auto *place = new Place(m_menu->fontMetrics().horizontalAdvance(c->Caption()) + 26);
                place->setObjectName(c->Key());
                m_menu->setCornerWidget(place, Qt::TopLeftCorner);
                place->show();
                continue;
            }
            m_menu->addAction(c);
            continue;
        }
        if (marge) {
            QToolButton mesure;
            mesure.setToolButtonStyle(Qt::ToolButtonTextOnly);
            mesure.setText(c->Caption());
            auto *marge = new QWidget;
            marge->setObjectName(c->Key());
            marge->setFixedWidth(mesure.sizeHint().width());
            m_marges << m_outils->addWidget(marge);
            continue;
        }
        m_outils->addAction(c);
        if (auto *bouton = qobject_cast<QToolButton *>(m_outils->widgetForAction(c))) {
            // Every command of a bar can be reached with Tab; a click leaves the focus where it is.
            bouton->setFocusPolicy(Qt::TabFocus);
            SurvolsRelus::suivre(bouton);
            // A drop-down takes the pointer away: the button is told where it is now, once its
            // menu has closed, or it keeps its hover look on every later page.
            if (QMenu *deroulante = c->menu())
                connect(deroulante, &QMenu::aboutToHide, bouton, [bouton] {
                    QMetaObject::invokeMethod(
                        bouton, [bouton] { RelireSurvol(*bouton); }, Qt::QueuedConnection);
                });
            bouton->setToolButtonStyle(c->ShowCaptionInToolbar() && !c->icon().isNull() ? Qt::ToolButtonTextBesideIcon
                                       : c->icon().isNull()                             ? Qt::ToolButtonTextOnly
                                                                                        : Qt::ToolButtonIconOnly);
            // A command with a drop-down has nothing else to do: the whole button opens it.
            if (c->menu())
                bouton->setPopupMode(QToolButton::InstantPopup);
        }
    }
    // A caption or the look of a command changes the room its button takes.
    for (const QMetaObject::Connection &c : std::as_const(m_suivis))
        disconnect(c);
    m_suivis.clear();
    if (m_outils)
        for (QAction *a : m_outils->actions())
            m_suivis << connect(a, &QAction::changed, this, &BarreCommandes::demanderAjustement);
    demanderAjustement();
    updateGeometry();
}

void BarreCommandes::demanderAjustement()
{
    // Once the events under way have settled the buttons' sizes (a new style sheet, a font).
    if (!m_outils || m_ajustementDemande)
        return;
    m_ajustementDemande = true;
    QTimer::singleShot(0, this, [this] {
        m_ajustementDemande = false;
        ajusterLegendes();
    });
}

void BarreCommandes::ajusterLegendes()
{
    // In a window too narrow for the whole bar, the last buttons show their icon alone (their
    // caption stays their tooltip and accessible name), so that every command stays in view.
    QList<QToolButton *> legendes;
    for (QAction *a : m_outils->actions()) {
        auto *c = qobject_cast<Commande *>(a);
        auto *bouton = qobject_cast<QToolButton *>(m_outils->widgetForAction(a));
        if (c && bouton && c->ShowCaptionInToolbar() && !c->icon().isNull()) {
            bouton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            legendes << bouton;
        }
    }
    // The bar measures its buttons again only once its layout is told they changed.
    const auto largeur = [this] {
        m_outils->layout()->invalidate();
        return m_outils->sizeHint().width();
    };
    // The window's right frame edge lies over the bar's last 90 twips.
    const int place = width() - PixelsDepuisTwips(90);
    while (!legendes.isEmpty() && largeur() > place)
        legendes.takeLast()->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

QSize BarreCommandes::sizeHint() const
{
    if (m_menu)
        return m_menu->sizeHint();
    return m_outils->sizeHint();
}

void BarreCommandes::resizeEvent(QResizeEvent *evenement)
{
    QWidget::resizeEvent(evenement);
    QWidget *contenu = m_menu ? static_cast<QWidget *>(m_menu) : static_cast<QWidget *>(m_outils);
    contenu->setGeometry(rect());
    if (evenement->size().width() != evenement->oldSize().width())
        demanderAjustement();
}

void BarreCommandes::showEvent(QShowEvent *evenement)
{
    QWidget::showEvent(evenement);
    demanderAjustement();
}

void BarreCommandes::changeEvent(QEvent *evenement)
{
    QWidget::changeEvent(evenement);
    if (evenement->type() == QEvent::StyleChange || evenement->type() == QEvent::FontChange)
        demanderAjustement();
}
