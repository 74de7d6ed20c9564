#pragma once
// A calculation that uses Qt and the forms layer.
#include <QString>
#include "forms/controls.h"
