#include "FrancaisQt.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QScreen>
#include <QTreeView>

#include <algorithm>

namespace {

struct Traduction {
    const char *contexte;
    const char *source;
    const char *francais;
};

// Asked by Qt 6.4 and absent from Debian's qtbase_fr.qm.
constexpr Traduction kTraductions[] = {
    {"QAbstractFileIconProvider", "Folder", "Dossier"},
    {"QAbstractFileIconProvider", "Drive", "Lecteur"},
    {"QAbstractFileIconProvider", "File", "Fichier"},
    {"QAbstractFileIconProvider", "Shortcut", "Raccourci"},
    {"QAbstractFileIconProvider", "Unknown", "Inconnu"},
    {"QPrintSettingsOutput", "Pages", "Pages"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. "
     "E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Indiquez des pages ou des suites de pages séparées par des virgules, une suite par deux numéros séparés "
     "par un tiret. Par exemple, 3,5-7,9 imprime les pages 3, 5, 6, 7 et 9."},
    {"QPrintSettingsOutput", "Double Sided Printing", "Impression recto verso"},
    {"QPrintSettingsOutput", "Off", "Non"},
    {"QPrintSettingsOutput", "Long side binding", "Reliure sur le bord long"},
    {"QPrintSettingsOutput", "Short side binding", "Reliure sur le bord court"},
};

// The file chooser's detailed list: every column wide enough for what it shows (a size, a
// kind of file, a date), the name taking the rest; the chooser wide enough for all of them,
// within the screen. Qt opens it at about 590 x 390 pixels, which cuts the kinds and dates.
void DimensionnerChoix(QFileDialog &dialogue)
{
    auto *liste = dialogue.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!liste)
        return;
    QHeaderView *entete = liste->header();
    const QFontMetrics mesure(liste->font());
    const QFontMetrics mesureEntete(entete->font());
    const QLocale francais;
    const QString exemples[4] = {
        QString(), francais.formattedDataSize(999'900'000), QStringLiteral("base de données SQLite3"),
        francais.toString(QDateTime(QDate(2026, 12, 28), QTime(23, 58)), QLocale::ShortFormat)};
    int colonnes = 0;
    for (int c = 1; c < 4 && c < entete->count(); ++c) {
        const QString titre = liste->model() ? liste->model()->headerData(c, Qt::Horizontal).toString() : QString();
        const int largeur = std::max(mesure.horizontalAdvance(exemples[c]), mesureEntete.horizontalAdvance(titre)) + 24;
        entete->resizeSection(c, largeur);
        colonnes += largeur;
    }
    entete->setStretchLastSection(false);
    entete->setSectionResizeMode(0, QHeaderView::Stretch);
    // Room for a name of some length, the side bar and the chooser's margins.
    const int voulue = colonnes + 280 + 200 + 60;
    const QRect ecran = dialogue.screen() ? dialogue.screen()->availableGeometry() : QRect();
    const int largeur = std::min(std::max(dialogue.width(), voulue), ecran.isValid() ? ecran.width() : voulue);
    const int hauteur = std::min(std::max(dialogue.height(), 520), ecran.isValid() ? ecran.height() : 520);
    // Placed by Qt once shown, over the middle of its parent.
    dialogue.resize(largeur, hauteur);
}

// Gives every file chooser the list in French and a size that shows it whole, as it is first
// shown.
class ChoixDeFichierEnFrancais : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::Show)
            if (auto *dialogue = qobject_cast<QFileDialog *>(objet);
                dialogue && !qobject_cast<TaillesEtDatesFrancaises *>(dialogue->proxyModel())) {
                dialogue->setProxyModel(new TaillesEtDatesFrancaises(dialogue));
                DimensionnerChoix(*dialogue);
            }
        return false;
    }
};

} // namespace

QString TraductionsManquantes::translate(const char *contexte, const char *source, const char *, int) const
{
    if (!contexte || !source)
        return {};
    for (const Traduction &t : kTraductions)
        if (qstrcmp(contexte, t.contexte) == 0 && qstrcmp(source, t.source) == 0)
            return QString::fromUtf8(t.francais);
    return {};
}

QVariant TaillesEtDatesFrancaises::data(const QModelIndex &index, int role) const
{
    const auto *fichiers = qobject_cast<const QFileSystemModel *>(sourceModel());
    if (role != Qt::DisplayRole || !fichiers || !index.isValid())
        return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    switch (index.column()) {
    case 1:
        if (!fichiers->isDir(source))
            return QLocale().formattedDataSize(fichiers->size(source));
        break;
    case 3: return QLocale().toString(fichiers->lastModified(source), QLocale::ShortFormat);
    default: break;
    }
    return QIdentityProxyModel::data(index, role);
}

namespace mMain {

void CompleterFrancaisQt(QApplication &application)
{
    if (application.findChild<TraductionsManquantes *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    QCoreApplication::installTranslator(new TraductionsManquantes(&application));
    application.installEventFilter(new ChoixDeFichierEnFrancais(&application));
}

} // namespace mMain
