#pragma once

#include <QDate>
#include <QFrame>

class BoutonRuban;
class Panneau3D;
class QCalendarWidget;

// The date panel of the loans page: a calendar under a title and a close picture. It lies
// over the page and is dragged by its title or its frame, never out of the page.
class PanelDatePret : public QFrame {
    Q_OBJECT
public:
    explicit PanelDatePret(QWidget *parent);

    Panneau3D *Titre() const { return m_titre; }
    BoutonRuban *Im_Commande() const { return m_fermer; }
    QCalendarWidget *Calendar1() const { return m_calendrier; }

    // Opens the calendar on the date a box holds, or on today when it holds none it reads.
    void PositionnerCalendrier(const QString &texteBoite);
    // The title strip and the close picture's pictures, from the frame in force.
    void HabillerFermeture();

signals:
    // A day was chosen (clicked, or Enter on it).
    void dateChoisie(const QDate &date);
    // The close picture (or Escape): nothing is chosen.
    void fermetureDemandee();

protected:
    void moveEvent(QMoveEvent *evenement) override;
    void keyPressEvent(QKeyEvent *evenement) override;

private:
    void choisir(const QDate &date);
    Panneau3D *m_titre;
    BoutonRuban *m_fermer;
    QCalendarWidget *m_calendrier;
};
