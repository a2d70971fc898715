/*
 * Starts the editor and runs its event loop, or exits with 1 when start-up fails.
 */
#include "COobEditorApp.h"

int main(int argc, char** argv)
{
    COobEditorApp application(argc, argv);
    if (!application.InitInstance())
        return 1;
    return application.exec();
}
