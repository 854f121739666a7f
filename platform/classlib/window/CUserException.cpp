/*
 * Supplies the runtime type information that links CUserException to CException.
 */
#include "classlib/CUserException.h"

IMPLEMENT_DYNAMIC(CUserException, CException)
