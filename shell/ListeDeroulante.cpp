#include "ListeDeroulante.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QStandardItemModel>

namespace {

QStringView SansBlancsEnTete(QStringView texte)
{
    while (!texte.isEmpty() && texte.front() == QLatin1Char(' '))
        texte = texte.mid(1);
    return texte;
}

// A list's items, found by the keys without their leading blanks.
class ModeleSansBlancs : public QStandardItemModel {
public:
    using QStandardItemModel::QStandardItemModel;

    QModelIndexList match(const QModelIndex &debut, int role, const QVariant &valeur, int nombre,
                          Qt::MatchFlags drapeaux) const override
    {
        const QString cherche = valeur.toString();
        if (role != Qt::DisplayRole || (drapeaux & Qt::MatchTypeMask) != Qt::MatchStartsWith ||
            SansBlancsEnTete(cherche).isEmpty() || !debut.isValid())
            return QStandardItemModel::match(debut, role, valeur, nombre, drapeaux);
        const Qt::CaseSensitivity casse = drapeaux & Qt::MatchCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
        const int lignes = rowCount(debut.parent());
        QModelIndexList trouves;
        for (int n = 0; n < lignes && (nombre < 0 || trouves.size() < nombre); ++n) {
            const int ligne = debut.row() + n;
            if (ligne >= lignes && !(drapeaux & Qt::MatchWrap))
                break;
            const QModelIndex i = index(ligne % lignes, debut.column(), debut.parent());
            if (SansBlancsEnTete(i.data(role).toString()).startsWith(SansBlancsEnTete(cherche), casse))
                trouves << i;
        }
        return trouves;
    }
};

bool EstChiffre(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The first run of digits of an item ("95" in " 95 min"); empty when it has none.
QStringView ChiffresDe(QStringView texte)
{
    qsizetype debut = 0;
    while (debut < texte.size() && !EstChiffre(texte[debut]))
        ++debut;
    qsizetype fin = debut;
    while (fin < texte.size() && EstChiffre(texte[fin]))
        ++fin;
    return texte.mid(debut, fin - debut);
}

// Digits compared as numbers: "08" is 8.
QStringView SansZerosEnTete(QStringView chiffres)
{
    while (chiffres.size() > 1 && chiffres.front() == QLatin1Char('0'))
        chiffres = chiffres.mid(1);
    return chiffres;
}

// The digits typed in a list, closed or open, choose their item; they make one number while
// they follow each other as quickly as a word typed to find an item.
class ChoixParNombre : public QObject {
public:
    explicit ChoixParNombre(QComboBox *liste) : QObject(liste), m_liste(liste)
    {
        liste->installEventFilter(this);
        liste->view()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() != QEvent::KeyPress)
            return false;
        const auto *touche = static_cast<QKeyEvent *>(evenement);
        const QString texte = touche->text();
        // Shift is no modifier here: it gives the digits of a French keyboard.
        const bool chiffre = texte.size() == 1 && EstChiffre(texte.front()) &&
                             !(touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (!chiffre || m_liste->isEditable()) {
            m_tape.clear();
            return false;
        }
        if (!m_temps.isValid() || m_temps.elapsed() > QApplication::keyboardInputInterval())
            m_tape.clear();
        m_temps.start();
        m_tape += texte;
        QStringList items;
        items.reserve(m_liste->count());
        for (int i = 0; i < m_liste->count(); ++i)
            items << m_liste->itemText(i);
        const int ligne = LigneDuNombre(items, m_tape);
        if (ligne < 0)
            return true;
        if (objet == m_liste->view()) {
            // Open, the list shows the item; Enter takes it.
            m_liste->view()->setCurrentIndex(
                m_liste->model()->index(ligne, m_liste->modelColumn(), m_liste->rootModelIndex()));
        } else if (ligne != m_liste->currentIndex()) {
            m_liste->setCurrentIndex(ligne);
            emit m_liste->activated(ligne);
            emit m_liste->textActivated(m_liste->itemText(ligne));
        }
        return true;
    }

private:
    QComboBox *m_liste;
    QString m_tape;
    QElapsedTimer m_temps;
};

} // namespace

int LigneDuNombre(const QStringList &items, QStringView chiffres)
{
    if (chiffres.isEmpty())
        return -1;
    const QStringView nombre = SansZerosEnTete(chiffres);
    int debutCommun = -1;
    for (int i = 0; i < int(items.size()); ++i) {
        const QStringView n = ChiffresDe(items.at(i));
        if (n.isEmpty())
            continue;
        if (SansZerosEnTete(n) == nombre)
            return i;
        if (debutCommun < 0 && n.startsWith(chiffres))
            debutCommun = i;
    }
    return debutCommun;
}

void ChoisirParNombre(QComboBox *liste) { new ChoixParNombre(liste); }

void BornerListeDeroulante(QComboBox *liste)
{
    liste->setMaxVisibleItems(kLignesListeDeroulante);
    const QString regle = QStringLiteral("QComboBox { combobox-popup: 0; }");
    if (liste->styleSheet().contains(QLatin1String("combobox-popup")))
        return;
    // The style sheet's property is the one switch that every style obeys. A widget given a
    // style sheet may take its parent's font again: it keeps its own.
    const QFont police = liste->font();
    liste->setStyleSheet(liste->styleSheet() + QLatin1Char(' ') + regle);
    if (liste->font() != police)
        liste->setFont(police);
}

void ChercherSansBlancs(QComboBox *liste) { liste->setModel(new ModeleSansBlancs(liste)); }
