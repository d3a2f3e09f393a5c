/*
 * Turns stored settings and the paper catalogue into the choices the printing page shows. A stored
 * category narrows the references, the chosen reference leads to its mode setting, and its kind
 * with those modes gives the drawing. Stored text that matches nothing falls back to a first entry
 * or a default instead of failing.
 */
#include "ChoixPapier.h"

#include "Reglages.h"

namespace {

// "section\key" of a mode setting.
bool separer(const QString &reglage, QString *section, QString *cle)
{
    // Splits at the first backslash, so "A\B\C" gives section "A" and key "B\C".
    const qsizetype barre = reglage.indexOf(QLatin1Char('\\'));
    // Covers both no backslash (-1) and an empty section (0).
    if (barre <= 0)
        return false;
    *section = reglage.left(barre);
    *cle = reglage.mid(barre + 1);
    return !cle->isEmpty();
}

} // namespace

ModesPapier LireModesPapier(const Reglages &reglages, const ReferencePapier *reference)
{
    ModesPapier modes;
    QString section, cle;
    // Without a reference or a usable mode setting, jaquette keeps its default of true.
    if (reference && separer(reference->reglageMode, &section, &cle))
        modes.jaquette = reglages.lireDeuxEtats(section, cle, true);
    modes.etiquetteImage = reglages.lireDeuxEtats(QStringLiteral("Impression"), QStringLiteral("Etiquette"), false);
    return modes;
}

void EcrireModeJaquette(Reglages &reglages, const ReferencePapier &reference, bool jaquette)
{
    QString section, cle;
    if (separer(reference.reglageMode, &section, &cle))
        reglages.ecrire(section, cle, jaquette ? QStringLiteral("True") : QStringLiteral("False"));
}

int CategorieChoisie(const CataloguePapier &catalogue, const QString &stockee)
{
    // Text that is not a number leaves ok false, so no category matches and the fallback applies;
    // an empty catalogue gives 1.
    bool ok = false;
    const int n = stockee.trimmed().toInt(&ok);
    for (const CategoriePapier &c : catalogue.categories())
        if (ok && c.index == n)
            return n;
    return catalogue.categories().isEmpty() ? 1 : catalogue.categories().first().index;
}

QString ReferenceChoisie(const CataloguePapier &catalogue, int categorie, const QString &stockee)
{
    const QList<ReferencePapier> references = catalogue.referencesDe(categorie);
    for (const ReferencePapier &r : references)
        if (r.cle == stockee)
            return stockee;
    return references.isEmpty() ? QString() : references.first().cle;
}

DessinChoisi DessinDeReference(GenrePapier genre, const ModesPapier &modes)
{
    // A kind without a case here would keep an empty dessin and all flags off.
    DessinChoisi d;
    switch (genre) {
    case GenrePapier::JaquetteCd: d.dessin = QStringLiteral("FJaquette"); break;
    case GenrePapier::LivretCd:
        d.dessin = modes.jaquette ? QStringLiteral("FJaquette2") : QStringLiteral("FLivret");
        break;
    case GenrePapier::EtiquetteCd: d.dessin = QStringLiteral("FEtiquette"); break;
    case GenrePapier::EtiquetteCdPetitTrou:
        d.dessin = QStringLiteral("FEtiquette");
        d.petitsTrous = true;
        break;
    case GenrePapier::JaquetteDvdPhoto: d.dessin = QStringLiteral("FDVD"); break;
    case GenrePapier::FeuilleDvdVhs:
        d.dessin = modes.jaquette ? QStringLiteral("FDVD") : QStringLiteral("FEtiquette");
        // The hole size, caption and page numbers are set for this sheet in both modes, jacket or
        // labels.
        d.petitsTrous = true;
        d.legendeEtiquette = true;
        d.numerosDvd = true;
        break;
    case GenrePapier::PochetteCd: d.dessin = QStringLiteral("FPochette"); break;
    case GenrePapier::EtiquettesK7: d.dessin = QStringLiteral("FEtiquetVHS"); break;
    }
    return d;
}
