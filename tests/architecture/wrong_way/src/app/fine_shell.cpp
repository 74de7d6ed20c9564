// The shell may include anything.
#include "primary/flat_spiral.h"
#include "forms/forms.h"
