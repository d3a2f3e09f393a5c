#pragma once

#include <QAbstractButton>

// The film card's rating: a bar as wide as the rating, clicked (or pressed with the
// keyboard) to give the next rating. The rating is kept as a number; the width follows it.
class BarreQualite : public QAbstractButton {
    Q_OBJECT
public:
    explicit BarreQualite(QWidget *parent = nullptr);

    // 1 to 5; 0 when no film is shown (no bar).
    int qualite() const { return m_qualite; }
    void setQualite(int qualite);
    // The place the bar starts from; its width is the rating's.
    void placer(const QRect &zone);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *evenement) override;

private:
    int m_qualite = 0;
    QRect m_zone;
};
