#pragma once

#include <QColor>
#include <QPixmap>
#include <QTextOption>
#include <QWidget>

// A panel with a caption, a back colour, a picture and a tiled background picture.
// Frame pieces, title strips and page backgrounds are made of it.
class Panneau3D : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
public:
    explicit Panneau3D(QWidget *parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    // Tiled over the whole panel.
    QPixmap PictureBackground() const { return m_fond; }
    void setPictureBackground(const QPixmap &fond);
    // Drawn once at the top left, over the background.
    QPixmap Picture() const { return m_image; }
    void setPicture(const QPixmap &image);
    QColor BackColor() const { return m_couleurFond; }
    void setBackColor(const QColor &couleur);
    QColor ForeColor() const;
    void setForeColor(const QColor &couleur);
    void setAlignementTexte(Qt::Alignment alignement);
    // Long captions wrap onto several lines, between words, or inside a word (a path)
    // longer than a line.
    void setRetourLigne(bool oui);
    // A caption on one line longer than the panel ends with "…" where the panel ends.
    void setElision(Qt::TextElideMode elision);
    // The caption does not fit on its line and is shown cut.
    bool CaptionCoupee() const;
    // Height in pixels that the caption takes, wrapped as it is drawn, in a panel that wide.
    int HauteurTexte(int largeur) const;

signals:
    void appuiSouris(QMouseEvent *evenement);

protected:
    void paintEvent(QPaintEvent *evenement) override;
    void mousePressEvent(QMouseEvent *evenement) override;

private:
    QTextOption optionTexte() const;
    QRect zoneTexte() const;
    QString m_caption;
    QPixmap m_fond;
    QPixmap m_image;
    QColor m_couleurFond;
    Qt::Alignment m_alignement = Qt::AlignCenter;
    bool m_retourLigne = false;
    Qt::TextElideMode m_elision = Qt::ElideNone;
};

// A title strip of a page or dialog: its caption at the left, in white over the strip picture.
Panneau3D *Bandeau(QWidget *parent, const QString &nom);
