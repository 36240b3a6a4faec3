// A shared object that loads but has no dialog module's entry.
extern "C" int tavscr_something_else()
{
    return 0;
}
