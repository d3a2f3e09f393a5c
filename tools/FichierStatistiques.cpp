/*
 * Writes the statistics report through a QSaveFile, which gathers the pieces in a temporary file
 * and replaces the old report on commit. The first failure is kept in m_erreur and makes later
 * calls to ecrire and valider return false, so a caller may write every piece and look only at the
 * result of valider.
 */
#include "FichierStatistiques.h"

#include "DossierProgramme.h"

#include <QDir>
#include <QFileInfo>

QString CheminStatistiques(const DossierProgramme &dossier)
{
    return dossier.fichier(QStringLiteral("Stats/Statistiques.htm"));
}

FichierStatistiques::FichierStatistiques(const DossierProgramme &dossier)
    : m_chemin(CheminStatistiques(dossier)), m_fichier(m_chemin)
{
}

bool FichierStatistiques::echec(const QString &raison)
{
    if (m_erreur.isEmpty())
        m_erreur =
            QStringLiteral("Le rapport %1 n'a pas pu être écrit : %2").arg(QDir::toNativeSeparators(m_chemin), raison);
    m_fichier.cancelWriting();
    return false;
}

bool FichierStatistiques::ecrire(const QByteArray &morceau)
{
    if (!m_erreur.isEmpty())
        return false;
    if (!m_fichier.isOpen()) {
        const QString dossier = QFileInfo(m_chemin).absolutePath();
        if (!QDir().mkpath(dossier))
            return echec(QStringLiteral("le dossier %1 ne peut pas être créé.").arg(QDir::toNativeSeparators(dossier)));
        if (!m_fichier.open(QIODevice::WriteOnly))
            return echec(m_fichier.errorString());
    }
    if (m_fichier.write(morceau) != morceau.size())
        return echec(m_fichier.errorString());
    return true;
}

bool FichierStatistiques::valider()
{
    // When no piece came, an empty one opens the file, so the commit puts an empty report in place
    // instead of failing.
    if (!m_erreur.isEmpty() || (!m_fichier.isOpen() && !ecrire({})))
        return false;
    if (!m_fichier.commit())
        return echec(m_fichier.errorString());
    return true;
}
