-- parameter.qxb: a file of the installation that holds no table in this
-- version. Its fresh copy is an empty database, so that the maintenance tool
-- finds a copy of every file it renews.
PRAGMA user_version = 1;
