#include "about_frm.h"
