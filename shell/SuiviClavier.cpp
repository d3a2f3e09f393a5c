#include "SuiviClavier.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QTimer>

SuiviClavier::SuiviClavier(QAbstractItemView *vue) : QObject(vue), m_vue(vue) { vue->installEventFilter(this); }

bool SuiviClavier::choisie() const
{
    const QModelIndex courant = m_vue->currentIndex();
    return courant.isValid() && m_vue->selectionModel() && m_vue->selectionModel()->isSelected(courant);
}

bool SuiviClavier::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet != m_vue)
        return false;
    if (evenement->type() == QEvent::KeyPress && !m_enCours) {
        m_avant = m_vue->currentIndex();
        m_choisieAvant = choisie();
        m_enCours = true;
    } else if (evenement->type() == QEvent::KeyRelease) {
        const auto *touche = static_cast<const QKeyEvent *>(evenement);
        if (touche->isAutoRepeat())
            return false;
        // The presses have moved the row already: it is the one the keys leave. Space on the
        // highlighted row, which selects it without a move, counts as a move to it.
        const bool deplacee = m_enCours && (m_vue->currentIndex() != m_avant || (!m_choisieAvant && choisie()));
        m_enCours = false;
        switch (touche->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: emit toucheRelachee(); break;
        default:
            if (deplacee)
                emit toucheRelachee();
            break;
        }
    }
    return false;
}

void SuivreChoixDuLecteur(QAbstractItemView *vue, const std::function<void()> &suivre)
{
    QObject::connect(vue->selectionModel(), &QItemSelectionModel::selectionChanged, vue,
                     [vue, suivre](const QItemSelection &choisies) {
                         if (choisies.isEmpty() || vue->selectionMode() != QAbstractItemView::SingleSelection)
                             return;
                         // After the keys or the mouse have made their row current.
                         QTimer::singleShot(0, vue, [vue, suivre] {
                             const QModelIndexList lignes = vue->selectionModel()->selectedRows();
                             if (lignes.isEmpty() || lignes.first().row() == vue->currentIndex().row())
                                 return;
                             vue->selectionModel()->setCurrentIndex(lignes.first(), QItemSelectionModel::NoUpdate);
                             suivre();
                         });
                     });
}
