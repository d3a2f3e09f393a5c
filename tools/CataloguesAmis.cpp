#include "CataloguesAmis.h"

#include "Base.h"
#include "BaseNonFiable.h"
#include "Comparaison.h"
#include "DossierProgramme.h"
#include "FichierBase.h"
#include "General.h"
#include "Vb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kMarqueAmi = QStringLiteral("#ami#");

// The file's name as a message may show it: its control characters as "?".
QString NomAffichable(const QString &nom)
{
    QString affichable = nom;
    for (QChar &c : affichable)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char('?');
    return affichable;
}

// The copy opened as untrusted, its film table checked: the one way a copy is read.
bool OuvrirBaseAmi(const QString &chemin, Base &base, QString *raison)
{
    const auto refus = [raison](const QString &texte) {
        if (raison)
            *raison = texte;
        return false;
    };
    const QFileInfo info(chemin);
    const QString nom = NomAffichable(info.fileName());
    // SQLite would read an empty file as an empty base.
    if (info.isFile() && info.size() == 0)
        return refus(QStringLiteral("Le fichier %1 est vide : demandez à votre ami une nouvelle copie de son "
                                    "catalogue.")
                         .arg(nom));
    base = Base::ouvrir(chemin, ModeOuverture::NonFiable);
    if (!base.estOuverte())
        return refus(base.erreur());
    if (!base.tableExiste(QStringLiteral("LFilms")))
        return refus(QStringLiteral("Le fichier %1 n'est pas un catalogue de Cinelarix (la table LFilms manque) : "
                                    "c'est la base d'un autre programme, choisissez le catalogue Video.ctg de votre "
                                    "ami.")
                         .arg(nom));
    return base.verifierTable(QStringLiteral("LFilms"), {QStringLiteral("NFilm"), QStringLiteral("TFilm")}, raison);
}

bool NomDeBaseAmi(const QString &nom)
{
    return nom.size() > 4 && nom != QLatin1String("..") && !nom.contains(QLatin1Char('/')) &&
           QFileInfo(nom).suffix().compare(QLatin1String(kExtensionAmis), Qt::CaseInsensitive) == 0;
}

bool NomAvecControle(const QString &nom)
{
    return std::any_of(nom.cbegin(), nom.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

QString DossierAmis(const DossierProgramme &dossier, QString *erreur)
{
    const QString amis = dossier.fichier(QLatin1String(kDossierAmis));
    if (QFileInfo(amis).isDir() || QDir().mkpath(amis))
        return amis;
    if (erreur)
        *erreur = QStringLiteral("le dossier %1 ne peut pas être créé").arg(QDir::toNativeSeparators(amis));
    return {};
}

QList<BaseAmi> ListerBasesAmis(const DossierProgramme &dossier)
{
    QList<BaseAmi> bases;
    const QString amis = DossierAmis(dossier);
    if (amis.isEmpty())
        return bases;
    const QDir repertoire(amis);
    const QStringList noms = dossier.lister(QLatin1String(kDossierAmis), QLatin1String(kExtensionAmis));
    for (const QString &nom : noms)
        bases.append({nom.left(nom.size() - 4), repertoire.filePath(nom)});
    return bases;
}

bool LireFilmsAmi(const QString &chemin, QList<FilmAmi> &films, QString *raison)
{
    films.clear();
    Base base;
    if (!OuvrirBaseAmi(chemin, base, raison))
        return false;
    // Titles at most their column's width, whatever the copy holds.
    Requete r = base.requete(QStringLiteral("SELECT NFilm, substr(TFilm, 1, 255) FROM LFilms WHERE TFilm IS NOT NULL"));
    QList<FilmAmi> lus;
    while (r.suivant())
        lus.append({QStringLiteral("N ") + Str(r.valeur(0).toLongLong()), r.valeur(1).toString()});
    if (!r.ok()) {
        if (raison)
            *raison = ValeurTropGrande(r.erreur())
                          ? QStringLiteral("Une valeur de la table LFilms du fichier %1 dépasse %2 Mo, la taille "
                                           "admise dans une base d'amis : ce fichier n'a pas été écrit par Cinelarix.")
                                .arg(NomAffichable(QFileInfo(chemin).fileName()),
                                     QString::number(kTailleMaxValeurNonFiable / 1'000'000))
                          : r.erreur();
        return false;
    }
    const std::vector<int> ordre = OrdreFrancais(int(lus.size()), [&lus](int i) { return QStringView(lus[i].titre); });
    films.reserve(lus.size());
    for (const int i : ordre)
        films.append(std::move(lus[i]));
    return true;
}

bool BaseAmiLisible(const QString &chemin, QString *raison)
{
    // Opening is not enough: a copy whose titles cannot be read would be kept and never listed.
    QList<FilmAmi> films;
    return LireFilmsAmi(chemin, films, raison);
}

QString ModeleDemande(const QString &salut, const QString &demande)
{
    return salut + QStringLiteral(" #ami#, ") + demande;
}

QString TexteDemande(const QString &modele, const QString &nomAmi, const QStringList &titres)
{
    // One pass over the template: a name holding "#ami#" is not searched again.
    QString texte = modele;
    texte.replace(kMarqueAmi, nomAmi);
    texte += kCrLf + kCrLf;
    for (const QString &titre : titres)
        texte += kCrLf + titre;
    return texte;
}

QString CorpsDemande(const QString &texteDemande)
{
    return texteDemande + kCrLf + kCrLf + kCrLf + kCrLf + QStringLiteral("Merci d'avance");
}

ResultatAjout AjouterBaseAmi(const DossierProgramme &dossier, const QString &choisi, QString *raison)
{
    auto resultat = [raison](ResultatAjout r, const QString &texte) {
        if (raison)
            *raison = texte;
        return r;
    };
    const QString nom = QFileInfo(choisi).fileName();
    // Listed by its name, a line break would make two friends of one.
    if (NomAvecControle(nom))
        return resultat(ResultatAjout::Refusee,
                        QStringLiteral("Le nom du fichier %1 contient un saut de ligne ou un autre caractère de "
                                       "contrôle : renommez-le avant de l'ajouter.")
                            .arg(NomAffichable(nom)));
    if (!NomDeBaseAmi(nom))
        return resultat(ResultatAjout::Refusee,
                        QStringLiteral("%1 n'a pas l'extension .%2 d'une base d'amis").arg(nom, kExtensionAmis));
    QString erreur;
    const QString amis = DossierAmis(dossier, &erreur);
    if (amis.isEmpty())
        return resultat(ResultatAjout::Echec, erreur);
    // A copy of that name is replaced, whatever its case.
    QString cible = QDir(amis).filePath(nom);
    for (const BaseAmi &base : ListerBasesAmis(dossier))
        if (QFileInfo(base.chemin).fileName().compare(nom, Qt::CaseInsensitive) == 0)
            cible = base.chemin;
    if (QFileInfo::exists(cible) && MemeFichier(choisi, cible))
        return resultat(ResultatAjout::DejaEnPlace, {});
    if (!BaseAmiLisible(choisi, &erreur))
        return resultat(ResultatAjout::Refusee, erreur);
    // The copy stays in "amis": a link of that name goes, its target is never written.
    if (QFileInfo(cible).isSymLink() && !QFile::remove(cible))
        return resultat(ResultatAjout::Echec,
                        QStringLiteral("le lien %1 ne peut pas être remplacé").arg(QDir::toNativeSeparators(cible)));
    if (!General::CopierBase(choisi, cible, &erreur))
        return resultat(ResultatAjout::Echec, erreur);
    return resultat(ResultatAjout::Ajoutee, {});
}

bool RetirerBaseAmi(const BaseAmi &base, QString *raison)
{
    QFile fichier(base.chemin);
    if (fichier.remove())
        return true;
    if (raison)
        *raison = fichier.errorString();
    return false;
}
