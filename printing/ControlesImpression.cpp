/*
 * Holds the hand-drawn widgets of the printing page: the paper list, the hover and offset buttons,
 * and the scaled sheet drawing. CadreDessin keeps the last drawing it was given, paints its
 * outlines and captions itself, and lays real child buttons over it for the page numbers. Names of
 * hidden shapes are kept apart from the drawing, and both painting and button visibility consult
 * them. Setters store state and ask for a repaint; drawing happens in the paint events.
 */
#include "ControlesImpression.h"

#include "Libelles.h"
#include "Panneau3D.h"
#include "Vb.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Paints the marked row differently without touching the items. The list is both its parent and
// its source of the mark, so the pointer stays valid as long as the delegate lives.
class DelegueMarque : public QStyledItemDelegate {
public:
    explicit DelegueMarque(ListePapier *liste) : QStyledItemDelegate(liste), m_liste(liste) {}

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The tag is -1 when nothing is marked, which no painted row equals, so the list is then
        // drawn plain.
        if (index.row() != m_liste->Tag())
            return;
        option->font.setBold(true);
        option->palette.setColor(QPalette::Text, Qt::black);
    }

private:
    ListePapier *m_liste;
};

// Divides as floating point so that a scaled drawing keeps fractions of a pixel instead of
// snapping its outlines.
QPointF px(qint64 x, qint64 y) { return QPointF(x / double(kTwipsParPixel), y / double(kTwipsParPixel)); }

QRectF px(const Emplacement &e)
{
    return QRectF(px(e.gauche, e.haut), QSizeF(e.largeur / double(kTwipsParPixel), e.hauteur / double(kTwipsParPixel)));
}

// The offset buttons' back colour, a Windows value (blue in the high byte): dark blue.
constexpr qint64 kCouleurMarge = 0x00C00000;

} // namespace

Panneau3D *BandeTitre(QWidget *parent, const QString &nom)
{
    auto *p = new Panneau3D(parent);
    p->setObjectName(nom);
    p->setAlignementTexte(Qt::AlignLeft | Qt::AlignVCenter);
    return p;
}

ListePapier::ListePapier(QWidget *parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new DelegueMarque(this));
    // The title strip above the list stands for its header.
    header()->hide();
    header()->setStretchLastSection(true);
}

void ListePapier::marquer(int index)
{
    m_marque = index >= 0 && index < topLevelItemCount() ? index : -1;
    // Repaints the whole viewport, because the row that loses the mark changes as well as the one
    // that gains it.
    viewport()->update();
}

// The header is hidden, so this text is kept by the list without being drawn.
void ListePapier::definirEnTete(const QString &texte) { setHeaderLabels({texte}); }

BoutonSurvole::BoutonSurvole(QWidget *parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    // Tab focus alone means that a mouse click does not move the keyboard focus here.
    setFocusPolicy(Qt::TabFocus);
}

void BoutonSurvole::enterEvent(QEnterEvent *evenement)
{
    m_survol = true;
    update();
    QAbstractButton::enterEvent(evenement);
}

void BoutonSurvole::leaveEvent(QEvent *evenement)
{
    m_survol = false;
    update();
    QAbstractButton::leaveEvent(evenement);
}

// Reads the hover state at each paint; enterEvent() and leaveEvent() of the base class request the
// repaint when it changes.
void BoutonVariante::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    QFont f = font();
    f.setBold(survole());
    peintre.setFont(f);
    peintre.setPen(survole() ? QColor(Qt::red) : QColor(Qt::black));
    peintre.drawText(rect(), Qt::AlignCenter, text());
    if (hasFocus()) {
        peintre.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        // A one-pixel outline drawn on a rectangle reaches one pixel further right and down, so
        // the rectangle is shrunk to stay inside the button.
        peintre.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

CadreDessin::CadreDessin(const QString &nom, QWidget *parent) : QWidget(parent)
{
    setObjectName(nom);
    m_dessin.nom = nom;
}

// Number buttons are created the first time a position is needed and reused by position
// afterwards. A reused button gets a new place but keeps its first name and caption, so successive
// drawings must list their number shapes in the same order.
void CadreDessin::definir(const DessinFeuille &dessin)
{
    m_dessin = dessin;
    qsizetype n = 0;
    for (const Forme &f : std::as_const(m_dessin.formes)) {
        if (f.genre != GenreForme::Numero)
            continue;
        if (n == m_numeros.size()) {
            auto *b = new BoutonVariante(this);
            b->setObjectName(f.nom);
            b->setText(f.texte);
            b->setAccessibleName(f.texte);
            m_numeros.append(b);
        }
        BoutonVariante *b = m_numeros[n++];
        b->setGeometry(EnPixels(f.place));
        // A panel hidden by montrerForme() stays hidden when the sheet is laid out again.
        b->setVisible(formeVisible(f.nom));
    }
    update();
}

void CadreDessin::montrerForme(const QString &nom, bool visible)
{
    if (visible)
        m_cachees.remove(nom);
    else
        m_cachees.insert(nom);
    // The number shapes are child widgets and must be switched separately; the painted shapes
    // follow from the repaint below. The name is remembered even if no such button exists yet.
    if (BoutonVariante *b = numero(nom))
        b->setVisible(visible);
    update();
}

// Gives null until definir() has received a number shape of that name.
BoutonVariante *CadreDessin::numero(const QString &nom) const
{
    for (BoutonVariante *b : m_numeros)
        if (b->objectName() == nom)
            return b;
    return nullptr;
}

void CadreDessin::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    peintre.fillRect(rect(), Qt::white);
    peintre.setRenderHint(QPainter::Antialiasing);
    const QPen trait(QColor(0x40, 0x40, 0x40), 1);
    for (const Forme &f : std::as_const(m_dessin.formes)) {
        if (!formeVisible(f.nom))
            continue;
        // The half-pixel inset centres a one-pixel line on whole pixels, which keeps it sharp
        // under antialiasing: a shape from 0 to 100 is outlined from 0.5 to 99.5 and covers
        // exactly 0 to 100.
        const QRectF r = px(f.place).adjusted(0.5, 0.5, -0.5, -0.5);
        // Resets the grey brush a hole leaves behind, which would otherwise fill the next outline.
        peintre.setBrush(Qt::NoBrush);
        switch (f.genre) {
        case GenreForme::Cadre:
            peintre.setPen(trait);
            peintre.drawRect(r);
            break;
        case GenreForme::Pointille:
            peintre.setPen(QPen(QColor(0x80, 0x80, 0x80), 1, Qt::DashLine));
            peintre.drawRect(r);
            break;
        case GenreForme::Disque:
            peintre.setPen(trait);
            peintre.drawEllipse(r);
            break;
        case GenreForme::Trou:
            peintre.setPen(trait);
            peintre.setBrush(QColor(0xD8, 0xD8, 0xD8));
            peintre.drawEllipse(r);
            break;
        case GenreForme::Legende:
            peintre.setPen(palette().color(QPalette::WindowText));
            peintre.drawText(px(f.place), Qt::AlignCenter | Qt::TextSingleLine,
                             DeclarationLibelles::TextePropre(f.texte));
            break;
        // Drawn by its own BoutonVariante, placed in definir().
        case GenreForme::Numero: break;
        }
    }
}

BoutonMarge::BoutonMarge(const QString &legende, QWidget *parent) : QAbstractButton(parent)
{
    setText(legende);
    // nextCheckState() is overridden to do nothing, so a click emits its signal but does not
    // change the state; the owner must call setChecked() to move the choice within a block.
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void BoutonMarge::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    if (isChecked())
        peintre.fillRect(rect(), CouleurDepuisValeur(kCouleurMarge));
    // White reads on the dark blue; a transparent button takes the page's text colour.
    peintre.setPen(isChecked() ? QColor(Qt::white) : palette().color(QPalette::WindowText));
    peintre.drawText(rect(), Qt::AlignCenter, text());
    // Keyboard focus shows as a thicker highlight border, so it can be told apart from the checked
    // state, which is the fill.
    peintre.setPen(hasFocus() ? QPen(palette().color(QPalette::Highlight), 2) : QPen(QColor(0x40, 0x40, 0x40), 1));
    peintre.drawRect(r);
}
