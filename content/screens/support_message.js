support.sendMessage("{0}");
