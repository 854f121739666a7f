/*
 * Runs one command line against the host's application and modules; a failure is printed after the
 * program's name and gives exit code 1.
 */
#include "Commands.h"
#include "Console.h"
#include "HostApplication.h"
#include "HostError.h"
#include "ModuleSet.h"
#include "PathForms.h"
#include "Utf8.h"

#include <classlib/CException.h>

#include <exception>
#include <vector>

int wmain(int argc, wchar_t** argv) {
    // Built outside the try, because the HostError handler uses the words to phrase its message.
    const std::vector<CString> words(argv + 1, argv + argc);
    try {
        // Not const: the modules write its profile through AfxGetApp.
        HostApplication application;
        // Declared after application, so the modules are destroyed while it still exists.
        ModuleSet modules(application.ProgramFolder());
        HostContext host{application, modules};
        return RunCommandLine(words, host);
    } catch (const HostError& error) {
        WriteErrorLine(L"swhost: " + InGivenForms(error.Message(), words));
    } catch (const CException& error) {
        WriteErrorLine(L"swhost: " + DescribeException(error));
    } catch (const std::exception& error) {
        WriteErrorLine(L"swhost: " + FromUtf8(error.what()));
    } catch (...) {
        WriteErrorLine(L"swhost: an unexpected failure");
    }
    return 1;
}
