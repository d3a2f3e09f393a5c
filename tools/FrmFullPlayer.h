#pragma once

#include <QDialog>

#include <functional>

class QVideoWidget;

// The full-screen player: a borderless black window over the whole screen, without a
// task-bar entry. The page lends it its video widget (the player keeps drawing on the same
// surface); the panel Cadre lies over the picture and takes the mouse.
class FrmFullPlayer : public QDialog {
    Q_OBJECT
public:
    explicit FrmFullPlayer(QWidget *parent = nullptr);

    // Takes the video widget over the whole window, under Cadre.
    void Accueillir(QVideoWidget *video);
    QVideoWidget *VideoMediaFull() const { return m_video; }
    QWidget *Cadre() const { return m_cadre; }

    // Double-click on Cadre, and any other way out the window offers (Escape, a close
    // request): leave full screen, keeping the file and the position.
    void DefinirSortie(std::function<void()> sortie) { m_sortie = std::move(sortie); }
    // Right button released over Cadre, at that point of the screen.
    void DefinirMenu(std::function<void(const QPoint &global)> menu) { m_menu = std::move(menu); }

    void Cadre_DblClick();
    // Covers the screen the window is on (or the main screen).
    void Couvrir(QScreen *ecran);

public slots:
    void reject() override;

protected:
    void resizeEvent(QResizeEvent *evenement) override;
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    QVideoWidget *m_video = nullptr;
    QWidget *m_cadre;
    std::function<void()> m_sortie;
    std::function<void(const QPoint &)> m_menu;
};
