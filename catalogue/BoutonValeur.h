#pragma once

#include "BoutonRuban.h"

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
