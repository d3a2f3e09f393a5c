#pragma once

#include <QProxyStyle>

// The program's look: Qt's own style, whose scroll bars are drawn once per state and
// size and then copied. Fusion paints a bar's groove pixel by pixel, and a long list
// repainted costs more in its bar than in its rows.
class StyleProgramme : public QProxyStyle {
    Q_OBJECT
public:
    explicit StyleProgramme(QStyle *base = nullptr);

    void drawComplexControl(ComplexControl controle, const QStyleOptionComplex *option, QPainter *peintre,
                            const QWidget *widget = nullptr) const override;
};
