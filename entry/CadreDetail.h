#pragma once

#include "DispositionSaisieAuto.h"

#include <QGroupBox>

#include <array>

struct FilmTrouve;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

// The read-only frame "Détail du film" of a found film: the title, original title,
// countries, publisher, genre, year, duration, standard, extra information and story
// fields, and the actors, directors, subtitles, audio tracks and cinema formats lists,
// each in its captioned frame. It shows a FilmTrouve; it never edits one.
class CadreDetail : public QGroupBox {
    Q_OBJECT
public:
    CadreDetail(const ModeleSaisieAuto &modele, QWidget *parent = nullptr);

    // Captions of the frame and of its inner frames, from the interface texts.
    void ChargerLib();
    // Every field and list replaced by the film's (an empty film empties the frame).
    void afficher(const FilmTrouve &film);
    // Places the inner frames and their contents; the frame itself is placed by its page.
    // The story's heights change only when the layout gives them.
    void disposer(const DispositionSaisieAuto &disposition);
    // The story frame's present height, which the next layout starts from.
    qint64 hauteurHistoire() const { return m_hauteurF7; }

private:
    qint64 m_hauteurF7;
    QGroupBox *m_panelCreation;
    std::array<QGroupBox *, 16> m_f{};       // F(1)..F(15)
    std::array<QLineEdit *, 13> m_saisie{};  // saisie(0)..(12) shown on the frame
    QPlainTextEdit *m_histoire;              // saisie(13)
    std::array<QListWidget *, 6> m_listes{}; // Liste(1)..Liste(5)
};
