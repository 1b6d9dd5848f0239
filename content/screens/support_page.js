support.setUser({USER_ID});
