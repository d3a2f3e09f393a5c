#pragma once

#include <QProxyStyle>

// The program's look: Qt's own style, whose scroll bars are drawn once per state and
// size and then copied. Fusion paints a bar's groove pixel by pixel, and a long list
// repainted costs more in its bar than in its rows. A text box, and a list that shows no
// row under the keyboard (an empty one), show that they have the keyboard with the
// program's dotted frame, which Fusion's faint outline does not make plain.
class StyleProgramme : public QProxyStyle {
    Q_OBJECT
public:
    explicit StyleProgramme(QStyle *base = nullptr);

    void drawComplexControl(ComplexControl controle, const QStyleOptionComplex *option, QPainter *peintre,
                            const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *peintre,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *peintre,
                     const QWidget *widget = nullptr) const override;
    void polish(QWidget *widget) override;
    void unpolish(QWidget *widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
};

// The program's dotted focus frame, on the rectangle's edge.
void DessinerCadreFocus(QPainter &peintre, const QRect &rectangle, const QPalette &palette);

// The picture buttons (Pavonet), whose own focus highlight is a faint blue, show the keyboard
// with the same dotted frame around them. Installed once for the application.
void MontrerFocusDesBoutons(QApplication &application);
