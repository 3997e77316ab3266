<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="festival" tilewidth="1280" tileheight="720" tilecount="1" columns="0" objectalignment="topleft">
 <tile id="0">
  <image width="1280" height="720" source="../sprites/festival/festival_sky.png"/>
 </tile>
</tileset>
