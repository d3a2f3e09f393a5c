#include "SaisieAchevee.h"

#include <QLineEdit>

SaisieAchevee::SaisieAchevee(QLineEdit *champ) : QObject(champ), m_champ(champ)
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(kPauseMs);
    connect(&m_pause, &QTimer::timeout, this, &SaisieAchevee::pause);
    // The user's edits only: a text set by the program is no edit.
    connect(champ, &QLineEdit::textEdited, this, [this] {
        m_enCours = true;
        m_pause.start();
    });
    connect(champ, &QLineEdit::editingFinished, this, &SaisieAchevee::achever);
}

void SaisieAchevee::achever()
{
    if (!m_enCours)
        return;
    // Cleared first: a message shown by the receiver takes the focus, which ends the
    // edit once more.
    abandonner();
    emit achevee();
}

void SaisieAchevee::abandonner()
{
    m_enCours = false;
    m_pause.stop();
}

void SaisieAchevee::pause()
{
    // An emptied box is a value about to be typed: it waits for Enter or the focus to go.
    if (m_champ->text().trimmed().isEmpty())
        return;
    achever();
}
