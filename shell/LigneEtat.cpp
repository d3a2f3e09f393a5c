#include "LigneEtat.h"

#include "AccessibiliteControles.h"

#include <QAccessibleWidget>

namespace {

// Read by its message; by its name while it holds none.
class LigneEtatAccessible : public QAccessibleWidget {
public:
    explicit LigneEtatAccessible(LigneEtat *ligne) : QAccessibleWidget(ligne, QAccessible::StatusBar) {}

    QString text(QAccessible::Text t) const override
    {
        const auto *ligne = static_cast<const LigneEtat *>(widget());
        const QString message = ligne->Caption().trimmed();
        switch (t) {
        case QAccessible::Name: return message.isEmpty() ? ligne->Nom() : message;
        case QAccessible::Description: return message.isEmpty() ? QString() : ligne->Nom();
        default: return QAccessibleWidget::text(t);
        }
    }
};

// The message told, read as a notification of the status bar (what screen readers speak
// as it shows, wherever the keyboard is).
class AnnonceAccessible : public QAccessibleWidget {
public:
    explicit AnnonceAccessible(QWidget *annonce) : QAccessibleWidget(annonce, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *fabriqueLigneEtat(const QString &classe, QObject *objet)
{
    if (classe == QLatin1String("LigneEtat"))
        return new LigneEtatAccessible(static_cast<LigneEtat *>(objet));
    if (classe == QLatin1String("AnnonceEtat"))
        return new AnnonceAccessible(static_cast<QWidget *>(objet));
    return nullptr;
}

} // namespace

LigneEtat::LigneEtat(QWidget *parent) : Panneau3D(parent), m_annonce(new AnnonceEtat(this))
{
    InstallerFabriqueUneFois(fabriqueLigneEtat);
    setElision(Qt::ElideRight);
    m_annonce->setObjectName(QStringLiteral("Annonce"));
    m_annonce->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_annonce->setFocusPolicy(Qt::NoFocus);
    m_annonce->hide();
}

void LigneEtat::Afficher(const QString &caption, bool annoncer)
{
    setCaption(caption);
    suivreCoupure();
    const QString message = caption.trimmed();
    if (!annoncer || message.isEmpty())
        return;
    // Shown anew, so that a message that comes again is told again.
    m_annonce->hide();
    m_annonce->setAccessibleName(message);
    m_annonce->setGeometry(rect());
    m_annonce->show();
}

void LigneEtat::DefinirNom(const QString &nom)
{
    if (m_nom == nom)
        return;
    m_nom = nom;
    if (Caption().trimmed().isEmpty()) {
        QAccessibleEvent evenement(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&evenement);
    }
}

void LigneEtat::resizeEvent(QResizeEvent *evenement)
{
    Panneau3D::resizeEvent(evenement);
    m_annonce->setGeometry(rect());
    suivreCoupure();
}

void LigneEtat::changeEvent(QEvent *evenement)
{
    Panneau3D::changeEvent(evenement);
    if (evenement->type() == QEvent::FontChange)
        suivreCoupure();
}

void LigneEtat::suivreCoupure() { setToolTip(CaptionCoupee() ? Caption().trimmed() : QString()); }
