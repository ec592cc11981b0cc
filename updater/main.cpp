// The update installer: copies the update folder over the installed game.
int main()
{
    return 0;
}
