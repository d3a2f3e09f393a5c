#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Stands for the desktop while it lives: what the program opens with these schemes, by
// itself or through Qt, is recorded here and never reaches a real program; any other
// scheme is refused as no program would take it.
class BureauFactice : public QObject {
    Q_OBJECT
public:
    explicit BureauFactice(const QStringList &schemas);
    ~BureauFactice() override;

    QList<QUrl> ouverts;

public slots:
    void ouvrir(const QUrl &url) { ouverts.append(url); }

private:
    QStringList m_schemas;
};
