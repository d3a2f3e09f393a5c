#include "StylesMenus.h"

#include <QLinearGradient>
#include <QPainter>

namespace StylesMenus {

namespace {

struct Degrade {
    QColor haut, bas, trait; // gradient, and the line along the top
};

// One colour set per style, in style order.
const Degrade kBarresEtat[kNombreStyles] = {
    {QColor(0xF3, 0xF1, 0xE7), QColor(0xDC, 0xD7, 0xC4), QColor(0xB8, 0xB2, 0x9C)},
    {QColor(0xDD, 0xEA, 0xFB), QColor(0xA9, 0xC5, 0xED), QColor(0x7F, 0xA1, 0xD6)},
    {QColor(0xCD, 0xD6, 0xE4), QColor(0xA4, 0xB3, 0xC9), QColor(0x5B, 0x6D, 0x89)},
    {QColor(0xEE, 0xEE, 0xEE), QColor(0xD6, 0xD6, 0xD6), QColor(0xB5, 0xB5, 0xB5)},
};
const Degrade kBandes[kNombreStyles] = {
    {QColor(0xFB, 0xFA, 0xF5), QColor(0xD9, 0xD4, 0xC0), QColor(0xFF, 0xFF, 0xFF)},
    {QColor(0xEA, 0xF2, 0xFD), QColor(0xA9, 0xC5, 0xEE), QColor(0xFF, 0xFF, 0xFF)},
    {QColor(0xB7, 0xC4, 0xD7), QColor(0x85, 0x97, 0xB2), QColor(0xD5, 0xDE, 0xEA)},
    {QColor(0xF7, 0xF7, 0xF7), QColor(0xD2, 0xD2, 0xD2), QColor(0xFF, 0xFF, 0xFF)},
};

int borne(int style) { return style >= 0 && style < kNombreStyles ? style : 1; }

// A vertical gradient under a line at its top edge.
QPixmap tuile(int hauteur, const Degrade &d)
{
    QPixmap p(8, hauteur);
    QPainter peintre(&p);
    QLinearGradient g(0, 0, 0, hauteur);
    g.setColorAt(0, d.haut);
    g.setColorAt(1, d.bas);
    peintre.fillRect(p.rect(), g);
    peintre.setPen(d.trait);
    peintre.drawLine(0, 0, 7, 0);
    return p;
}

} // namespace

int NumeroStyle(const QString &cle)
{
    static const char *const cles[kNombreStyles] = {"STYLE:OfficeXP", "STYLE:Office2003", "STYLE:Money",
                                                    "STYLE:System"};
    for (int i = 0; i < kNombreStyles; ++i)
        if (cle.compare(QLatin1String(cles[i]), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QPixmap ImageBarreEtat(int style) { return tuile(25, kBarresEtat[borne(style)]); }

// Taller than the strip above the pages, so that the pages' higher title strips show
// the gradient once rather than repeated.
QPixmap ImageBande(int style) { return tuile(24, kBandes[borne(style)]); }

QString FeuilleStyle(int style)
{
    switch (borne(style)) {
    case 0:
        return QStringLiteral(
            "QMenuBar { background: #F4F2EA; border: none; }"
            "QMenuBar::item { background: transparent; padding: 3px 9px; border: 1px solid transparent; }"
            "QMenuBar::item:selected { background: #C1D2EE; border: 1px solid #316AC5; }"
            "QToolBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FAF9F4, stop:1 #E4E0D1);"
            " border: none; spacing: 2px; }"
            "QToolBar::separator { width: 1px; background: #C5C2B8; margin: 5px 4px; }"
            "QToolButton { border: 1px solid transparent; padding: 2px; }"
            "QToolButton:hover { background: #C1D2EE; border: 1px solid #316AC5; }"
            "QToolButton:pressed, QToolButton:checked { background: #98B5E2; border: 1px solid #316AC5; }"
            "QToolButton:focus { border: 1px dotted #0A246A; }"
            "QToolButton[popupMode=\"1\"] { padding-right: 14px; }"
            "QToolButton::menu-button { border: 1px solid transparent; width: 13px; }"
            "QToolButton::menu-button:hover { border: 1px solid #316AC5; }"
            "QMenu { background: #FCFCFB; border: 1px solid #8A867A; }"
            "QMenu::item { padding: 4px 22px 4px 8px; border: 1px solid transparent; }"
            "QMenu::item:selected { background: #C1D2EE; border: 1px solid #316AC5; color: black; }"
            "QMenu::item:disabled { color: #A19E95; }"
            "QMenu::separator { height: 1px; background: #C5C2B8; margin: 3px 4px; }"
            "QMenu::icon:checked { background: #C1D2EE; border: 1px solid #316AC5; }");
    case 2:
        return QStringLiteral(
            "QMenuBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3E4E68, stop:1 #27334A);"
            " border: none; color: white; }"
            "QMenuBar::item { background: transparent; padding: 3px 9px; color: white; }"
            "QMenuBar::item:selected { background: #6584B0; border-radius: 2px; }"
            "QToolBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #35445C, stop:1 #1F2A3D);"
            " border: none; spacing: 2px; }"
            "QToolBar::separator { width: 1px; background: #56667F; margin: 5px 4px; }"
            "QToolButton { color: white; border: 1px solid transparent; border-radius: 3px; padding: 2px; }"
            "QToolButton:hover { background: #4F6A92; border: 1px solid #7E9CC6; }"
            "QToolButton:pressed, QToolButton:checked { background: #2C3E5A; border: 1px solid #7E9CC6; }"
            "QToolButton:focus { border: 1px dotted white; }"
            "QToolButton:disabled { color: #7D8698; }"
            "QToolButton[popupMode=\"1\"] { padding-right: 14px; }"
            "QToolButton::menu-button { border: 1px solid transparent; width: 13px; }"
            "QToolButton::menu-button:hover { border: 1px solid #7E9CC6; }"
            "QMenu { background: #2E3A50; border: 1px solid #14192A; color: white; }"
            "QMenu::item { padding: 4px 22px 4px 8px; color: white; }"
            "QMenu::item:selected { background: #5A7BAA; }"
            "QMenu::item:disabled { color: #7D8698; }"
            "QMenu::separator { height: 1px; background: #4A5A74; margin: 3px 4px; }"
            "QMenu::icon:checked { background: #5A7BAA; border: 1px solid #A9C0E0; }");
    case 3: return {};
    default:
        return QStringLiteral(
            "QMenuBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #EEF4FD, stop:1 #C7DAF5);"
            " border: none; }"
            "QMenuBar::item { background: transparent; padding: 3px 9px; border: 1px solid transparent; }"
            "QMenuBar::item:selected { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFF6D6,"
            " stop:1 #FFD88E); border: 1px solid #1F3F7A; }"
            "QToolBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #E6F0FD, stop:0.5 #CFE0F8,"
            " stop:1 #A9C6EF); border: none; spacing: 2px; }"
            "QToolBar::separator { width: 1px; background: #8FAEDD; margin: 5px 4px; }"
            "QToolButton { border: 1px solid transparent; border-radius: 2px; padding: 2px; }"
            "QToolButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFF6D6,"
            " stop:1 #FFD88E); border: 1px solid #1F3F7A; }"
            "QToolButton:pressed, QToolButton:checked { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
            " stop:0 #FDC27A, stop:1 #FDA95A); border: 1px solid #1F3F7A; }"
            "QToolButton:focus { border: 1px dotted #1F3F7A; }"
            "QToolButton[popupMode=\"1\"] { padding-right: 14px; }"
            "QToolButton::menu-button { border: 1px solid transparent; width: 13px; }"
            "QToolButton::menu-button:hover { border: 1px solid #1F3F7A; }"
            "QMenu { background: #FBFCFE; border: 1px solid #6A8CCB; }"
            "QMenu::item { padding: 4px 22px 4px 8px; border: 1px solid transparent; }"
            "QMenu::item:selected { background: #FFE9AE; border: 1px solid #1F3F7A; color: black; }"
            "QMenu::item:disabled { color: #9AA5B5; }"
            "QMenu::separator { height: 1px; background: #B9CBE8; margin: 3px 4px; }"
            "QMenu::icon:checked { background: #FFD88E; border: 1px solid #1F3F7A; }");
    }
}

} // namespace StylesMenus
