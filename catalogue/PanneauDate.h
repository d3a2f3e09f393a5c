#pragma once

#include <QDate>
#include <QFrame>
#include <QPoint>
#include <QPointer>

class QCalendarWidget;
class QLabel;
class QToolButton;

// The date panel PanelPret: a title strip, a close button and the calendar Calendar1. It
// lies over the page's main panel, which is disabled while it is open, and is dragged
// inside the page by its title strip or its border. A click (or Enter) on a day picks it;
// the close button leaves without a pick.
class PanneauDate : public QFrame {
    Q_OBJECT
public:
    explicit PanneauDate(QWidget *page);

    // Centred on the main panel, the calendar on the date, or with no day marked when the
    // date is not valid.
    void Ouvrir(QWidget *panneauPrincipal, const QDate &date, const QString &tag);
    // What is being picked ("DateNaiss").
    QString Tag() const { return m_tag; }
    QCalendarWidget *Calendar1() const { return m_calendrier; }
    // Hides the panel and enables the main panel again.
    void Fermer();
    // Its title and its close button's name in the language in force ("Date du prêt", "Fermer").
    void ChargerLib(const QString &titre, const QString &fermer);

signals:
    void dateChoisie(const QDate &date);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void marquerSelection(bool oui);

    QLabel *m_titre;
    QToolButton *m_fermer;
    QCalendarWidget *m_calendrier;
    QWidget *m_panneauPrincipal = nullptr;
    QPointer<QWidget> m_retour; // had the keyboard before
    QString m_tag;
    QPoint m_prise;
    bool m_glisse = false;
};
