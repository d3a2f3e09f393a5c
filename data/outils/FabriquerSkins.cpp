// Build tool: fills the skins database with the pictures painted by PeintureSkins.
// Usage: cinelarix-fabrique-skins BASE.z, where BASE.z holds the empty tables.

#include "Base.h"
#include "PeintureSkins.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QTextStream>

namespace {

QByteArray bitmap(const QImage &image)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "BMP");
    return octets;
}

bool remplir(Base &base)
{
    const QList<QList<PieceSkin>> skins = PeindreSkins();
    for (qsizetype n = 0; n < skins.size(); ++n)
        for (const PieceSkin &p : skins[n])
            if (!base.executer(QStringLiteral("INSERT INTO skins VALUES (?, ?, ?, ?, ?, ?, ?)"),
                               {qint64(n + 1), p.nom, p.haut, p.gauche, p.largeur, p.hauteur, bitmap(p.image)}))
                return false;
    const QList<FondPeint> fonds = PeindreFonds();
    for (qsizetype n = 0; n < fonds.size(); ++n) {
        const FondPeint &f = fonds[n];
        if (!base.executer(QStringLiteral("INSERT INTO Fond VALUES (?, ?, ?, ?, ?, ?)"),
                           {qint64(n + 1), f.nom, bitmap(f.tuile), f.rouge, f.vert, f.bleu}))
            return false;
    }
    // A tab style's number is its rank in the order of names.
    const QList<OngletPeint> onglets = PeindreOnglets();
    for (qsizetype n = 0; n < onglets.size(); ++n) {
        const OngletPeint &o = onglets[n];
        const std::pair<const char *, const QImage *> images[] = {
            {"Normal", &o.normal}, {"Survol", &o.survol}, {"Down", &o.down}};
        for (const auto &[type, image] : images)
            if (!base.executer(QStringLiteral("INSERT INTO Onglet VALUES (?, ?, ?, ?)"),
                               {qint64(n + 1), o.nom, QString::fromLatin1(type), bitmap(*image)}))
                return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (app.arguments().size() != 2) {
        err << "usage: " << app.arguments().value(0) << " BASE.z\n";
        return 2;
    }
    // Filled in one transaction: a failure leaves the tables empty, and the build fails.
    Base base = Base::ouvrir(app.arguments()[1]);
    Transaction transaction(base);
    if (!base.estOuverte() || !remplir(base) || !transaction.valider()) {
        err << "cannot fill " << app.arguments()[1] << ": " << base.erreur() << base.derniereErreur() << "\n";
        return 1;
    }
    return 0;
}
