#pragma once

#include "CataloguePapier.h"

#include <QMetaType>

// The kind of sheet as a column of the tests' data tables.
Q_DECLARE_METATYPE(GenrePapier)
