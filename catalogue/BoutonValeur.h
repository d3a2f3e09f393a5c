#pragma once

#include "BoutonRuban.h"

#include <QPointer>

#include <functional>

// A value button of the film card: a ribbon button drawn as a flat field that shows its
// caption from the left (cut with "..." when it is longer than the field), with an
// optional picture at its right end (link, trailer and music buttons).
class BoutonValeur : public BoutonRuban {
    Q_OBJECT
public:
    explicit BoutonValeur(QWidget *parent = nullptr);

    // The value shown: as it stands, never an access key; also read by accessibility tools.
    void setLegende(const QString &legende);
    QString Legende() const { return text(); }
    // The picture drawn at the right end.
    void setIcone(const QPixmap &icone);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *evenement) override;

private:
    QPixmap m_icone;
};

// A ribbon button used as a push button: the action runs on a click that leaves it
// pressed, and the button is released after (if it is still there: the action may remove it).
inline void SurClicPresse(BoutonRuban *bouton, QObject *contexte, std::function<void()> action)
{
    QPointer<BoutonRuban> b(bouton);
    QObject::connect(bouton, &QAbstractButton::clicked, contexte, [b, action = std::move(action)] {
        if (b && b->Value())
            action();
        if (b)
            b->setValue(false);
    });
}
