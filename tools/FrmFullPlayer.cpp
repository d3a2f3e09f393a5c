/*
 * Shows a borrowed video widget on a black full-screen dialog and turns the mouse actions caught
 * on Cadre into calls of two callbacks. The dialog does not close itself: a double-click, Escape
 * or a close request runs m_sortie, and its owner does the rest. Without that callback these do
 * nothing.
 */
#include "FrmFullPlayer.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QVideoWidget>

FrmFullPlayer::FrmFullPlayer(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint), m_cadre(new QWidget(this))
{
    setObjectName(QStringLiteral("FrmFullPlayer"));
    setWindowTitle(QStringLiteral("Cinelarix"));
    setModal(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
    // Cadre is transparent: the picture shows through, the mouse stops on it.
    m_cadre->setObjectName(QStringLiteral("Cadre"));
    m_cadre->installEventFilter(this);
    m_cadre->raise();
}

void FrmFullPlayer::Accueillir(QVideoWidget *video)
{
    m_video = video;
    // From here the dialog is the widget's parent and would delete it with itself, so the lender
    // must take it back first. setParent also hides the widget, hence the show below.
    video->setParent(this);
    video->setGeometry(rect());
    video->show();
    // The widget just added lies on top of its siblings and would take the mouse from Cadre.
    m_cadre->raise();
}

void FrmFullPlayer::Couvrir(QScreen *ecran)
{
    if (!ecran)
        ecran = QGuiApplication::primaryScreen();
    if (ecran)
        setGeometry(ecran->geometry());
    setWindowState(Qt::WindowFullScreen);
}

void FrmFullPlayer::Cadre_DblClick()
{
    if (m_sortie)
        m_sortie();
}

void FrmFullPlayer::reject() { Cadre_DblClick(); }

void FrmFullPlayer::resizeEvent(QResizeEvent *evenement)
{
    QDialog::resizeEvent(evenement);
    if (m_video)
        m_video->setGeometry(rect());
    m_cadre->setGeometry(rect());
    m_cadre->raise();
}

bool FrmFullPlayer::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == m_cadre) {
        if (evenement->type() == QEvent::MouseButtonDblClick &&
            static_cast<QMouseEvent *>(evenement)->button() == Qt::LeftButton) {
            Cadre_DblClick();
            return true;
        }
        if (evenement->type() == QEvent::MouseButtonRelease) {
            auto *souris = static_cast<QMouseEvent *>(evenement);
            if (souris->button() == Qt::RightButton && m_menu) {
                m_menu(souris->globalPosition().toPoint());
                return true;
            }
        }
    }
    return QDialog::eventFilter(objet, evenement);
}
