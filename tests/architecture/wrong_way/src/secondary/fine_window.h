#pragma once
// A window may use Qt and the forms layer.
#include <QWidget>
#include "forms/forms.h"
