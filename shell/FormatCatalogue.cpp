#include "FormatCatalogue.h"

#include <QFile>
#include <QRegularExpression>

namespace {

Colonne Memo(const char *nom) { return {QLatin1String(nom), TypeColonne::Memo, 0}; }
Colonne Texte(const char *nom, int largeur) { return {QLatin1String(nom), TypeColonne::Texte, largeur}; }
Colonne Entier(const char *nom) { return {QLatin1String(nom), TypeColonne::Entier, 0}; }

// The schema of the empty catalogue, built into the program: "CREATE TABLE "X" (" then one
// quoted column name a line, up to ")".
QList<TableFormat> LireSchema()
{
    QList<TableFormat> tables;
    QFile schema(QStringLiteral(":/format/catalogue.sql"));
    if (!schema.open(QIODevice::ReadOnly))
        return tables;
    static const QRegularExpression table(QStringLiteral(R"re(^CREATE TABLE "([^"]+)" \()re"));
    static const QRegularExpression colonne(QStringLiteral(R"re(^\s+"([^"]+)")re"));
    bool dedans = false;
    for (const QByteArray &brute : schema.readAll().split('\n')) {
        const QString ligne = QString::fromUtf8(brute);
        if (const QRegularExpressionMatch m = table.match(ligne); m.hasMatch()) {
            tables.append({m.captured(1), {}, 0});
            dedans = true;
        } else if (dedans && ligne.startsWith(QLatin1Char(')'))) {
            dedans = false;
        } else if (const QRegularExpressionMatch c = colonne.match(ligne); dedans && c.hasMatch()) {
            tables.last().colonnes << c.captured(1);
        }
    }
    for (TableFormat &t : tables) {
        t.livrees = int(t.colonnes.size());
        for (const ColonneAjoutee &ajout : ColonnesAjoutees())
            if (t.nom == QLatin1String(ajout.table))
                --t.livrees;
    }
    return tables;
}

} // namespace

const std::vector<ColonneAjoutee> &ColonnesAjoutees()
{
    // The order fixes the positions of the appended columns.
    static const std::vector<ColonneAjoutee> colonnes{
        {"LFilms", Memo("Histoire")},
        {"LFilms", Memo("Commentaire")},
        {"Acteur", Memo("Bio")},
        {"Acteur", Memo("Observ")},
        {"Realis", Memo("Bio")},
        {"Realis", Memo("Observ")},
        {"Pret", Texte("Email", 255)},
        {"Pret", Texte("Telephone", 255)},
        {"Pret", Texte("Adresse", 255)},
        {"Support", Texte("PersPret", 5)},
        {"Support", Texte("DatePret", 10)},
    };
    return colonnes;
}

const std::vector<TableCreee> &TablesCreees()
{
    static const std::vector<TableCreee> tables{
        {"Galerie", {Entier("NumFilm"), Entier("NumPhoto"), Texte("NomPhoto", 255)}},
        {"GalerieArtiste", {Entier("NumArtiste"), Entier("CodeArtiste"), Entier("NumPhoto"), Texte("NomPhoto", 255)}},
        {"FichiersFilm", {Entier("NFilm"), Entier("Rang"), Texte("Nom", 255), Texte("Chemin", 255)}},
        {"Playlist", {Entier("Cle")}},
    };
    return tables;
}

const QList<TableFormat> &FormatCatalogue()
{
    static const QList<TableFormat> format = LireSchema();
    return format;
}

const TableFormat *TableDuFormat(const QString &nom)
{
    for (const TableFormat &t : FormatCatalogue())
        if (t.nom.compare(nom, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

QString EcartAuFormat(const TableFormat &table, const QStringList &colonnes)
{
    const qsizetype communes = std::min(colonnes.size(), table.colonnes.size());
    for (qsizetype i = 0; i < communes; ++i) {
        const QString &voulue = table.colonnes[i];
        if (colonnes[i].compare(voulue, Qt::CaseInsensitive) == 0)
            continue;
        if (!colonnes.contains(voulue, Qt::CaseInsensitive))
            return QStringLiteral("la table %1 n'a pas la colonne %2").arg(table.nom, voulue);
        return QStringLiteral("dans la table %1, la colonne %2 n'est pas à sa place").arg(table.nom, voulue);
    }
    if (colonnes.size() < table.livrees)
        return QStringLiteral("la table %1 n'a pas la colonne %2").arg(table.nom, table.colonnes[colonnes.size()]);
    return {};
}
