// Build tool: makes a reference DVD base from its schema and its text source.
// Usage: cinelarix-fabrique-reference zone1|zone2 SORTIE SOURCE.tsv SCHEMA.sql

#include "Base.h"
#include "DonneesReference.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QTextStream>

namespace {

// Name tables: one row per distinct name, numbered in order of first use.
class Noms {
public:
    Noms(Base &base, const QString &table, const QString &colonne, const QString &lien, bool filmTexte)
        : m_base(base), m_table(table), m_colonne(colonne), m_lien(lien), m_filmTexte(filmTexte)
    {
    }

    bool lier(const QString &nom, qint64 nFilm)
    {
        qint64 numero = m_numeros.value(nom);
        if (!numero) {
            numero = m_numeros.size() + 1;
            m_numeros.insert(nom, numero);
            if (!m_base.executer(QStringLiteral("INSERT INTO %1 (%2, Nom) VALUES (?, ?)")
                                     .arg(Identifiant(m_table), Identifiant(m_colonne)),
                                 {numero, nom}))
                return false;
        }
        const QVariant film = m_filmTexte ? QVariant(QString::number(nFilm)) : QVariant(nFilm);
        return m_base.executer(QStringLiteral("INSERT INTO %1 (Num, NFilm) VALUES (?, ?)").arg(Identifiant(m_lien)),
                               {numero, film});
    }

private:
    Base &m_base;
    QString m_table, m_colonne, m_lien;
    bool m_filmTexte;
    QHash<QString, qint64> m_numeros;
};

bool Zone1(Base &base, const QList<QStringList> &films)
{
    Noms realisateurs(base, QStringLiteral("realis"), QStringLiteral("NReal"), QStringLiteral("realisdvd"), false);
    Noms studios(base, QStringLiteral("studio"), QStringLiteral("Nstudio"), QStringLiteral("studiodvd"), false);
    qint64 n = 0;
    for (const QStringList &f : films) {
        ++n;
        // US films: the original title is the title.
        if (!base.executer(
                QStringLiteral("INSERT INTO DVD (NFilm, Titre, Duree, TitreOriginal, sortie) VALUES (?, ?, ?, ?, ?)"),
                {n, f[kZ1Titre], f[kZ1Duree], f[kZ1Titre], f[kZ1Sortie]}))
            return false;
        if (!f[kZ1Realisateur].isEmpty() && !realisateurs.lier(f[kZ1Realisateur], n))
            return false;
        if (!f[kZ1Distributeur].isEmpty() && !studios.lier(f[kZ1Distributeur], n))
            return false;
    }
    return true;
}

bool Zone2(Base &base, const QList<QStringList> &films)
{
    Noms realisateurs(base, QStringLiteral("realis"), QStringLiteral("Num"), QStringLiteral("realisdvd"), true);
    Noms acteurs(base, QStringLiteral("acteur"), QStringLiteral("Num"), QStringLiteral("acteurdvd"), true);
    Noms genres(base, QStringLiteral("Genre"), QStringLiteral("Num"), QStringLiteral("Genredvd"), true);
    Noms pays(base, QStringLiteral("pays"), QStringLiteral("Num"), QStringLiteral("paysdvd"), true);
    Noms distributeurs(base, QStringLiteral("distr"), QStringLiteral("Num"), QStringLiteral("distrdvd"), true);
    Noms audio(base, QStringLiteral("audio"), QStringLiteral("Naudio"), QStringLiteral("audiodvd"), true);
    Noms sousTitres(base, QStringLiteral("soustitre"), QStringLiteral("Num"), QStringLiteral("soustitredvd"), true);
    Noms formats(base, QStringLiteral("video"), QStringLiteral("NVideo"), QStringLiteral("videodvd"), true);
    Noms bonus(base, QStringLiteral("inter"), QStringLiteral("Num"), QStringLiteral("interdvd"), true);
    qint64 n = 0;
    for (const QStringList &f : films) {
        ++n;
        const QVariant infos = f[kZ2Infos].isEmpty() ? QVariant() : QVariant(f[kZ2Infos]);
        if (!base.executer(
                QStringLiteral("INSERT INTO DVD (NFilm, Titre, Duree, TitreOriginal, sortie, Photo1, Photo2, "
                               "histoire1, histoire2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {n, f[kZ2Titre], f[kZ2Duree], f[kZ2TitreOriginal], f[kZ2Sortie], JaquetteZone2(n),
                 AUnDos(f) ? DosZone2(n) : QStringLiteral(" "), infos, f[kZ2Histoire]}))
            return false;
        const struct {
            Noms &noms;
            int colonne;
        } genresDeNoms[] = {{realisateurs, kZ2Realisateurs},
                            {acteurs, kZ2Acteurs},
                            {genres, kZ2Genre},
                            {pays, kZ2Pays},
                            {distributeurs, kZ2Distributeur},
                            {audio, kZ2Audio},
                            {sousTitres, kZ2SousTitres},
                            {formats, kZ2Format},
                            {bonus, kZ2Bonus}};
        for (const auto &g : genresDeNoms)
            for (const QString &nom : NomsDuChamp(f[g.colonne]))
                if (!g.noms.lier(nom, n))
                    return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    const bool zone1 = args.value(1) == QLatin1String("zone1");
    if (args.size() != 5 || (!zone1 && args.value(1) != QLatin1String("zone2"))) {
        err << "usage: " << args.value(0) << " zone1|zone2 SORTIE SOURCE.tsv SCHEMA.sql\n";
        return 2;
    }
    const QString sortie = args[2];
    QList<QStringList> films;
    QString erreur;
    if (!LireTsv(args[3], zone1 ? int(kZ1Colonnes) : int(kZ2Colonnes), films, erreur)) {
        err << erreur << "\n";
        return 1;
    }
    const QString provisoire = sortie + QStringLiteral(".tmp");
    QFile::remove(provisoire);
    {
        QFile vide(provisoire);
        if (!vide.open(QIODevice::WriteOnly)) {
            err << "cannot create " << provisoire << "\n";
            return 1;
        }
    }
    {
        Base base = Base::ouvrir(provisoire);
        QFile schema(args[4]);
        if (!base.estOuverte() || !schema.open(QIODevice::ReadOnly)) {
            err << "cannot prepare " << provisoire << "\n";
            return 1;
        }
        Transaction transaction(base);
        if (!base.executerScript(QString::fromUtf8(schema.readAll())) ||
            !(zone1 ? Zone1(base, films) : Zone2(base, films)) || !transaction.valider()) {
            err << "failed: " << base.derniereErreur() << "\n";
            return 1;
        }
    }
    QFile::remove(sortie);
    if (!QFile::rename(provisoire, sortie)) {
        err << "cannot write " << sortie << "\n";
        return 1;
    }
    return 0;
}
