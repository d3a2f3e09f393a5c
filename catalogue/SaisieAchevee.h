#pragma once

#include <QObject>
#include <QTimer>

class QLineEdit;

// A box whose value is taken once the user has finished typing it: Enter, leaving the box,
// or a pause in the typing. What stands in the box in between is never taken, so a value
// is not checked or stored while it is only the start of what is being typed.
class SaisieAchevee : public QObject {
    Q_OBJECT
public:
    static constexpr int kPauseMs = 1200;

    explicit SaisieAchevee(QLineEdit *champ);

    QLineEdit *champ() const { return m_champ; }
    // True from a user's edit until it is taken or dropped.
    bool enCours() const { return m_enCours; }
    // Takes the edit in progress at once; drops it.
    void achever();
    void abandonner();

signals:
    // The user's value is complete: the box's text is his.
    void achevee();

private:
    void pause();

    QLineEdit *m_champ;
    QTimer m_pause;
    bool m_enCours = false;
};
