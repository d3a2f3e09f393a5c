#include "VerificationCatalogue.h"

#include "Base.h"
#include "FichierBase.h"
#include "FormatCatalogue.h"
#include "RecuperationBase.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <sys/stat.h>

namespace {

using Etat = VerificationCatalogue::Etat;

VerificationCatalogue inutilisable(const QString &raison)
{
    VerificationCatalogue v;
    v.etat = Etat::Inutilisable;
    v.raison = raison;
    return v;
}

// Columns that hold numbers of the catalogue: the N... numbers (not Nom, not Nb...), the
// film and artist numbers of the later tables, the play list's key.
bool colonneDeNumero(const QString &nom)
{
    static const QRegularExpression numero(QStringLiteral("^(N[A-Z]|Nt[A-Z]|Num[A-Z])"));
    return numero.match(nom).hasMatch() || nom.compare(QLatin1String("Cle"), Qt::CaseInsensitive) == 0 ||
           nom.compare(QLatin1String("CodeArtiste"), Qt::CaseInsensitive) == 0 ||
           nom.compare(QLatin1String("Rang"), Qt::CaseInsensitive) == 0;
}

// A link that leads back to itself, through one link or several.
bool LienSansFin(const QString &chemin)
{
    struct stat s {};
    return ::stat(QFile::encodeName(chemin).constData(), &s) != 0 && errno == ELOOP;
}

// The first value of a number column that is not a whole number, as the reason of the refusal.
QString premierNumeroFaux(Base &base)
{
    const QStringList tables = base.tables();
    for (const QString &table : std::as_const(tables)) {
        QStringList colonnes;
        for (const QString &c : base.colonnes(table))
            if (colonneDeNumero(c))
                colonnes << c;
        if (colonnes.isEmpty())
            continue;
        // One pass over the table for all its number columns.
        QStringList conditions, choix;
        for (const QString &c : std::as_const(colonnes)) {
            conditions << QStringLiteral("typeof(%1) NOT IN ('integer', 'null')").arg(Identifiant(c));
            choix << Identifiant(c);
        }
        Requete r = base.requete(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 LIMIT 1")
                .arg(choix.join(QStringLiteral(", ")), Identifiant(table), conditions.join(QStringLiteral(" OR "))));
        if (!r.suivant())
            continue;
        for (int i = 0; i < colonnes.size(); ++i) {
            const QVariant v = r.valeur(i);
            if (!v.isNull() && v.typeId() != QMetaType::LongLong)
                return QStringLiteral("%1.%2 contient « %3 » au lieu d'un numéro")
                    .arg(table, colonnes[i], v.toString().left(20));
        }
    }
    return {};
}

} // namespace

VerificationCatalogue VerifierCatalogue(const QString &chemin, bool dejaVerifie)
{
    const ExamenFichierBase examen =
        ExaminerFichierBase(chemin, dejaVerifie ? Verification::Ouverture : Verification::Rapide);
    VerificationCatalogue v;
    v.raison = examen.raison;
    v.lectureSeule = examen.lectureSeule;
    switch (examen.etat) {
    case EtatFichierBase::Saine: break;
    case EtatFichierBase::Absente: v.etat = Etat::Absent; return v;
    case EtatFichierBase::LienCasse:
        v.etat = Etat::LienCasse;
        v.sansFin = LienSansFin(chemin);
        return v;
    case EtatFichierBase::Verrouillee: v.etat = Etat::Verrouille; return v;
    default:
        v.etat = Etat::Inutilisable;
        v.endommage = examen.etat == EtatFichierBase::Endommagee;
        if (examen.etat == EtatFichierBase::Illisible)
            if (const QString inconnu = dejaVerifie ? QString() : NomInconnuDuSchema(chemin); !inconnu.isEmpty()) {
                // Only its schema text is foreign: a rebuild reads its rows as data.
                v.raison = inconnu;
                v.endommage = true;
            }
        return v;
    }

    Base base = Base::ouvrir(chemin, ModeOuverture::LectureSeule);
    if (!base.estOuverte())
        return inutilisable(base.erreur());
    for (const char *table : {"Film", "LFilms"})
        if (!base.tableExiste(QLatin1String(table)) ||
            !base.colonneExiste(QLatin1String(table), QStringLiteral("NFilm")))
            return inutilisable(QStringLiteral("ce n'est pas un catalogue de Cinelarix (la table %1 manque)")
                                    .arg(QLatin1String(table)));
    if (!dejaVerifie)
        if (const QString faux = premierNumeroFaux(base); !faux.isEmpty())
            return inutilisable(faux);
    // A CHECK, a default or a computed column naming what SQLite lacks: the program could not
    // write a film, but a rebuild reads its rows as data.
    if (const QString inconnu = dejaVerifie ? QString() : NomInconnuDuSchema(chemin); !inconnu.isEmpty()) {
        VerificationCatalogue refus = inutilisable(inconnu);
        refus.endommage = true;
        return refus;
    }
    // Readers and writers address columns by position: each table there has the format's
    // columns in the format's order (the upgrade adds the later ones).
    for (const TableFormat &table : FormatCatalogue())
        if (base.tableExiste(table.nom))
            if (const QString ecart = EcartAuFormat(table, base.colonnes(table.nom)); !ecart.isEmpty())
                return inutilisable(QStringLiteral("ce n'est pas un catalogue de Cinelarix (%1)").arg(ecart));
    return v;
}

namespace {

QString fichierSceau(const QString &chemin)
{
    const QFileInfo info(chemin);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".verifie");
}

} // namespace

void ScellerCatalogue(const QString &chemin)
{
    const QByteArray empreinte = EmpreinteFichierBase(chemin);
    if (empreinte.isEmpty()) {
        QFile::remove(fichierSceau(chemin));
        return;
    }
    QSaveFile sceau(fichierSceau(chemin));
    if (sceau.open(QIODevice::WriteOnly) && sceau.write(empreinte + '\n') > 0)
        sceau.commit();
}

bool CatalogueScelle(const QString &chemin)
{
    QFile sceau(fichierSceau(chemin));
    if (!sceau.open(QIODevice::ReadOnly))
        return false;
    const QByteArray empreinte = EmpreinteFichierBase(chemin);
    return !empreinte.isEmpty() && sceau.read(4096).trimmed() == empreinte;
}

VerificationCatalogue VerifierCatalogueVide(const QString &chemin)
{
    VerificationCatalogue v = VerifierCatalogue(chemin);
    if (!v.sain())
        return v;
    Base base = Base::ouvrir(chemin, ModeOuverture::LectureSeule);
    const qint64 films =
        base.valeur(QStringLiteral("SELECT (SELECT count(*) FROM Film) + (SELECT count(*) FROM LFilms)")).toLongLong();
    if (films > 0)
        return inutilisable(QStringLiteral("il contient déjà des films"));
    return v;
}
