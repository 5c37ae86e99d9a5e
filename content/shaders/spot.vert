#include "slime.vert"
