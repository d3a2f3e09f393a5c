#pragma once

#include "Panneau3D.h"

// The status line of the main window: one message at a time on one line, cut with "…" at
// its end when it is longer than the line (the whole message then in its tooltip). Screen
// readers find it as the window's status bar, read by its message, and are told each
// message that reports something (a result, a refusal) as it comes, as a notification of
// the status bar.
class LigneEtat : public Panneau3D {
    Q_OBJECT
public:
    explicit LigneEtat(QWidget *parent);

    // The caption as shown (its leading blanks included); `annoncer`: screen readers are
    // told at once, even when the same message comes again.
    void Afficher(const QString &caption, bool annoncer);
    // What the line is called when it holds no message ("Barre d'état").
    void DefinirNom(const QString &nom);
    QString Nom() const { return m_nom; }
    // The notification screen readers are told of (an empty widget that is never drawn).
    QWidget *Annonce() const { return m_annonce; }

protected:
    void resizeEvent(QResizeEvent *evenement) override;
    void changeEvent(QEvent *evenement) override;

private:
    void suivreCoupure();

    QString m_nom;
    QWidget *m_annonce;
};

// The notification of the status line: shown again for each message told.
class AnnonceEtat : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};
