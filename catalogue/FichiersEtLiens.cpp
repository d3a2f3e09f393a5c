#include "FichiersEtLiens.h"

#include "Base.h"
#include "MajElements.h"
#include "Ouverture.h"
#include "Questions.h"
#include "TypesFichiers.h"
#include "Vb.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace {

std::function<QString(const QString &, const QString &)> &choixRemplace()
{
    static std::function<QString(const QString &, const QString &)> choix;
    return choix;
}

} // namespace

QString FiltreFichiers(const QString &filtre)
{
    const qsizetype barre = filtre.indexOf(QLatin1Char('|'));
    QString description = (barre < 0 ? filtre : filtre.left(barre)).trimmed();
    const QString motifs =
        (barre < 0 ? filtre : filtre.mid(barre + 1)).split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
    // A description that only lists the patterns is not said twice.
    if (QString(description).replace(QLatin1Char(';'), QLatin1Char(' ')) == motifs)
        return motifs;
    // Its own "(...)" gives way to the patterns in the dialog's form.
    if (description.endsWith(QLatin1Char(')')) && description.contains(QLatin1Char('(')))
        description = description.left(description.lastIndexOf(QLatin1Char('('))).trimmed();
    return QStringLiteral("%1 (%2)").arg(description, motifs);
}

QStringList FiltresVideos() { return {FiltreVideosHistorique(), FiltreToutesVideos()}; }

QString ChoisirFichier(QWidget *parent, const QString &filtre, const QString &depart)
{
    return ChoisirFichier(parent, QStringList{filtre}, depart);
}

QString ChoisirFichier(QWidget *parent, const QStringList &filtres, const QString &depart)
{
    QStringList formes;
    for (const QString &filtre : filtres)
        formes << FiltreFichiers(filtre);
    if (choixRemplace())
        return choixRemplace()(formes.join(QStringLiteral(";;")), depart);
    // The dialog opens in depart's folder, its file chosen when it names one. A place that
    // does not exist (a folder not made yet, a file gone) opens its nearest folder, with
    // nothing typed in the name box.
    const QFileInfo info(depart);
    QString dossier = info.isFile() ? info.absolutePath() : depart;
    while (!dossier.isEmpty() && !QFileInfo(dossier).isDir()) {
        const QString dessus = QFileInfo(dossier).path();
        dossier = dessus == dossier ? QString() : dessus;
    }
    QFileDialog dialogue(parent ? parent : QApplication::activeWindow(), QString(), dossier);
    dialogue.setNameFilters(formes);
    // The widest filter is shown first: every file of the kind is in view.
    dialogue.selectNameFilter(formes.constLast());
    // The program's own dialog, where patterns can ignore letter case (".AVI" as ".avi").
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setFilter(dialogue.filter() & ~QDir::CaseSensitive);
    dialogue.setFileMode(QFileDialog::ExistingFile);
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    if (info.isFile())
        dialogue.selectFile(info.absoluteFilePath());
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return {};
    return dialogue.selectedFiles().constFirst();
}

void DefinirChoixFichier(std::function<QString(const QString &, const QString &)> choix)
{
    choixRemplace() = std::move(choix);
}

bool CheminTropLong(const QString &chemin)
{
    return CouperALaLargeur(chemin, kLongueurTexteCourt).size() < chemin.size();
}

bool OuvrirFichierOuLien(const QString &texte)
{
    // Paths stored under Windows name their folders with "\".
    QString cible = TrimVb(texte);
    if (cible.contains(QLatin1Char('\\')) && !cible.contains(QStringLiteral("://")))
        cible.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString raison;
    // The desktop answers a moment later: no program for it (no player for a trailer) is told then.
    if (!OuvrirAvecProgrammeAssocie(cible, &raison, [](const QString &echec) {
            if (!echec.isEmpty())
                mMain::Informer(echec);
        })) {
        mMain::Informer(raison);
        return false;
    }
    mMain::AnnoncerEtat(QStringLiteral("Ouverture de %1 avec le programme du bureau.").arg(cible));
    return true;
}
