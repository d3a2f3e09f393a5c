/*
 * Prints one page made of separate pictures, renders widgets into such pictures and saves the last
 * capture. Tirer sets the page up, asks the rendre callback for each area in turn and draws it at
 * its place in millimetres. It stops at the first failure and returns a message for the user.
 * RendreControle and EcrireImageSel share no state with it.
 */
#include "TirageImpression.h"

#include "DossierProgramme.h"
#include "JournalImpression.h"
#include "Libelles.h"

#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <QWidget>

namespace {

constexpr double kMmParPouce = 25.4;

// Decides which message a refused start gets: one naming the printer or file, or one sending the
// user to the menu to set a printer up.
bool imprimanteChoisie(const QPrinter &imprimante)
{
    return !imprimante.outputFileName().isEmpty() || !imprimante.printerName().isEmpty();
}

QString nomImprimante(const QPrinter &imprimante)
{
    if (!imprimante.outputFileName().isEmpty())
        return QStringLiteral("le fichier « %1 »").arg(imprimante.outputFileName());
    const QString nom = imprimante.printerName();
    return nom.isEmpty() ? QStringLiteral("l'imprimante") : QStringLiteral("l'imprimante « %1 »").arg(nom);
}

// Qt's PDF engine without a file to write (no printer set up, or a printer name where the
// system has no printing service) fails to start a job but stays active: it would then
// refuse every change, the printer set-up's included, until the program ends. Such a job
// is not begun.
bool peutCommencer(const QPrinter &imprimante)
{
    // A printer already at work on a job is refused too.
    return imprimante.printerState() != QPrinter::Active &&
           !(imprimante.outputFormat() == QPrinter::PdfFormat && imprimante.outputFileName().isEmpty());
}

// Ends a job begun: nothing of it reaches the printer, a file being written goes away.
void abandonner(QPrinter &imprimante, QPainter &peintre)
{
    // Must come before end(), which would otherwise finish the job as a normal one and let it
    // print.
    imprimante.abort();
    if (peintre.isActive())
        peintre.end();
    if (!imprimante.outputFileName().isEmpty())
        QFile::remove(imprimante.outputFileName());
}

} // namespace

int ResolutionRendu(const QPrinter &imprimante)
{
    // A 600 dpi printer gives 300, and one reporting 50 gives 72.
    return std::clamp(imprimante.resolution(), 72, kResolutionRenduMaximum);
}

ResultatTirage Tirer(QPrinter &imprimante, const PlacementImpression &placement, const RenduZone &rendre)
{
    ResultatTirage resultat;
    // Puts the painter's origin at the printable area's corner, from which the areas' millimetres
    // are counted. This and the orientation are set before begin(), while no job is active.
    imprimante.setFullPage(false);
    imprimante.setPageOrientation(placement.paysage ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter peintre;
    // The order matters: begin() is not even tried when peutCommencer says no.
    if (!peutCommencer(imprimante) || !peintre.begin(&imprimante)) {
        const TableLibelles &lib = DeclarationLibelles::Libelles();
        resultat.erreur =
            imprimanteChoisie(imprimante)
                ? QStringLiteral("L'impression n'a pas pu commencer : %1 ne peut pas imprimer.")
                      .arg(nomImprimante(imprimante))
                : QStringLiteral("L'impression n'a pas pu commencer : aucune imprimante n'est configurée (menu %1, "
                                 "« %2 »).")
                      .arg(DeclarationLibelles::TexteAffiche(lib[21]), DeclarationLibelles::TexteAffiche(lib[5]));
        qCWarning(lcImpression) << "début d'impression refusé" << imprimante.printerName()
                                << imprimante.outputFileName();
        return resultat;
    }
    peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    // Places use the printer's real resolution, pictures the capped one. At 600 dpi a millimetre
    // is 23.62 dots, so an area 120 mm wide covers about 2835 dots, while its picture at 300 has
    // about 1417 pixels; drawImage stretches it to fit.
    const double pointsParMm = imprimante.resolution() / kMmParPouce;
    const int ppp = ResolutionRendu(imprimante);
    for (const ZonePlacee &zone : placement.zones) {
        const QImage image = rendre(zone, ppp);
        if (image.isNull()) {
            abandonner(imprimante, peintre);
            resultat.erreur = QStringLiteral("L'impression est abandonnée : la maquette n'a pas pu être préparée.");
            return resultat;
        }
        const QRectF cible(zone.mm.x() * pointsParMm, zone.mm.y() * pointsParMm, zone.mm.width() * pointsParMm,
                           zone.mm.height() * pointsParMm);
        peintre.drawImage(cible, image);
        // Checked after each area, so a printer that fails midway does not cost the rendering of
        // the remaining ones.
        if (imprimante.printerState() == QPrinter::Error) {
            abandonner(imprimante, peintre);
            resultat.erreur =
                QStringLiteral("L'impression est abandonnée : %1 a signalé une erreur.").arg(nomImprimante(imprimante));
            return resultat;
        }
    }
    // The job is already closed here, so there is nothing left to abort; an incomplete output file
    // is still removed.
    if (!peintre.end() || imprimante.printerState() == QPrinter::Error) {
        if (!imprimante.outputFileName().isEmpty())
            QFile::remove(imprimante.outputFileName());
        resultat.erreur =
            QStringLiteral("L'impression a échoué : %1 n'a pas reçu la page.").arg(nomImprimante(imprimante));
        return resultat;
    }
    resultat.ok = true;
    return resultat;
}

QImage RendreControle(QWidget *controle, const QRect &zonePixels, const QSize &taille)
{
    if (!controle || zonePixels.isEmpty() || taille.isEmpty())
        return {};
    QImage image(taille, QImage::Format_RGB32);
    // A picture too large to allocate comes out null; Tirer takes the empty result as a reason to
    // stop.
    if (image.isNull())
        return {};
    // A new QImage holds undefined pixels, so parts the widget leaves unpainted would show garbage
    // without this.
    image.fill(Qt::white);
    QPainter peintre(&image);
    peintre.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // A 200 x 100 zone asked for at 800 x 400 is painted four times larger, so text and lines stay
    // sharp instead of being enlarged as pixels.
    peintre.scale(double(taille.width()) / zonePixels.width(), double(taille.height()) / zonePixels.height());
    // The zone's top left corner lands on the picture's origin, wherever the zone lies in the
    // widget.
    controle->render(&peintre, QPoint(), QRegion(zonePixels));
    // Ended by hand, as the picture is returned before the painter would be destroyed.
    peintre.end();
    return image;
}

bool EcrireImageSel(const DossierProgramme &dossier, const QImage &image)
{
    // Writes to a temporary file that replaces the old picture at commit(); after a failure the
    // previous one remains.
    QSaveFile fichier(dossier.fichier(QLatin1String(kNomImageSel)));
    if (!fichier.open(QIODevice::WriteOnly))
        return false;
    QImageWriter ecrivain(&fichier, "bmp");
    if (!ecrivain.write(image.convertToFormat(QImage::Format_RGB888))) {
        fichier.cancelWriting();
        return false;
    }
    return fichier.commit();
}
