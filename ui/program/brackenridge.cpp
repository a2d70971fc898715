/*
 * Starts the application and runs its event loop; failed initialisation exits with 1.
 */
#include "CGameApp.h"

int main(int argc, char** argv)
{
    CGameApp application(argc, argv);
    if (!application.InitInstance())
        return 1;
    return application.exec();
}
