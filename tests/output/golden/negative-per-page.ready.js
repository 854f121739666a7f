   var $imgs = $('#$ID$').find('img').hide();
   var count_$ID$ = 0;
   $imgs.each(function(i)
   {
      var $img = $(this);
      $('<img/>').bind('load error', function()
      {
         ++count_$ID$;
         if (count_$ID$ === $imgs.length)
         {
            $imgs.show();
            $('#$ID$').montage(
            {
               margin: 0,
               minw: 70,
               minh: 20,
               maxh: 250,
               fillLastRow: false,
               alternateHeight: true,
               alternateHeightRange:
            {
                  min: 100,
                  max: 300
               }
            });
         }
      }).attr('src',$img.attr('src'));
   });
