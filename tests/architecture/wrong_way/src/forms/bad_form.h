#pragma once
// The forms layer reaching a calculator and the shell.
#include "primary/flat_spiral.h"
#include "app/main_window.h"
